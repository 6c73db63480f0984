#include "sdk/haptics/RumbleHaptics.h"

#include "engine/platform/ISystem.h"

namespace Tolva::Sdk {
namespace {

/// A motor needs about this long to be felt at all.
constexpr float TICK_SECONDS = 0.04f;
constexpr float IMPACT_SECONDS = 0.1f;

} // namespace

void RumbleHaptics::PlayPreset(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection:
        system.Rumble(0.0f, 0.4f, TICK_SECONDS);
        break;
    case HapticPreset::MediumImpact:
        system.Rumble(0.55f, 0.35f, IMPACT_SECONDS);
        break;
    }
}

void RumbleHaptics::PlayEmphasis(float amplitude, float frequency) {
    system.Rumble(amplitude * (1.0f - frequency), amplitude * frequency, TICK_SECONDS);
}

} // namespace Tolva::Sdk
