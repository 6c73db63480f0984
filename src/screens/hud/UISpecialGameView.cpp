/*
 * Shows either the menu or the back button by game type, and enables the hiding groups in special
 * levels. Construct must come before OnEnable, which uses both pointers unchecked.
 */
#include "screens/hud/UISpecialGameView.h"

#include "contracts/gameplay/IGameTypeController.h"
#include "contracts/gameplay/ILevelsController.h"
#include "engine/ui/Canvas.h"
#include "screens/UIView.h"

namespace Tolva::Screens {

void UISpecialGameView::Construct(const Gameplay::ILevelsController& levels,
                                  const Gameplay::IGameTypeController& gameTypes) {
    levelsController = &levels;
    gameTypeController = &gameTypes;
}

void UISpecialGameView::UpdateView() {
    const bool isSpecial = gameTypeController->CurrentType() == Gameplay::GameType::Special;
    (isSpecial ? parts.menuButton : parts.specialModeBackButton).Hide();
    (isSpecial ? parts.specialModeBackButton : parts.menuButton).Show();
    for (Engine::CanvasGroup* group : parts.hideObjects) {
        group->SetEnabled(isSpecial);
    }
}

void UISpecialGameView::OnEnable() {
    levelLoaded = levelsController->LevelLoaded().Subscribe([this] { UpdateView(); });
    // The event reports only later loads, so a level loaded before this was enabled needs this
    // direct update.
    UpdateView();
}

} // namespace Tolva::Screens
