/*
 * Turns game events into vibrations through the haptics SDK, with a switch that is read from the
 * preferences once and written back whenever it is set.
 */
#include "device/audio/FeedbackService.h"

#include <stdexcept>

namespace Tolva::Device {

FeedbackService::FeedbackService(Core::IPreferences& preferences, Sdk::IHapticsSdk& haptics)
    : preferences(preferences), haptics(haptics), isEnabled(preferences.IsVibroEnabled()) {}

void FeedbackService::SetIsEnabled(bool value) {
    isEnabled = value;
    preferences.SetIsVibroEnabled(value);
}

void FeedbackService::Feedback(Device::Feedback feedback) {
    if (!isEnabled) {
        return;
    }
    using enum Device::Feedback;
    switch (feedback) {
    case ItemMoveUp:
    case ItemMoveDown:
    case SystemTap:
        haptics.PlayPreset(Sdk::HapticPreset::Selection);
        return;
    case ColumnComplete:
    case LevelComplete:
    case ExtraItemAdded:
        haptics.PlayPreset(Sdk::HapticPreset::MediumImpact);
        return;
    case AddCoins:
        haptics.PlayEmphasis(0.25f, 0.25f);
        return;
    }
    // Reached only by a value that no case lists, since each case returns. While the switch is
    // off, such a value is ignored.
    throw std::out_of_range("feedback");
}

} // namespace Tolva::Device
