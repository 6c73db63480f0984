/*
 * Picks the caption wording that matches the current game type and fills in the level number.
 */
#include "screens/controls/UILevelText.h"

#include "contracts/gameplay/IGameTypeController.h"
#include "engine/text/Localization.h"
#include "engine/ui/text/Text.h"

#include <algorithm>
#include <stdexcept>

namespace Tolva::Screens {

void UILevelText::Construct(const Gameplay::IGameTypeController& gameTypes, const Engine::Localization& strings) {
    gameTypeController = &gameTypes;
    localization = &strings;
}

void UILevelText::SetLevelId(int levelId) {
    // The type is read at each call, so a later change of type shows after the next `SetLevelId`.
    // Of duplicate entries the first wins.
    const auto wording = std::ranges::find(settings, gameTypeController->CurrentType(), &Settings::gameType);
    if (wording == settings.end()) {
        throw std::out_of_range("no level caption for this game type");
    }
    levelText.SetText(localization->Get(wording->localizationKey, levelId));
}

} // namespace Tolva::Screens
