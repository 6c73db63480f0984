/*
 * Turns each shortcut's click into a signal on the bus or a direct call to the popups or the
 * special mode. Construct must come before the first click, because the click methods use the
 * stored pointers without a null check.
 */
#include "servicemenu/UIDebugView.h"

#include "contracts/gameplay/DebugSignals.h"
#include "contracts/gameplay/ISpecialModeService.h"
#include "engine/runtime/SignalBus.h"
#include "engine/ui/input/Button.h"
#include "screens/popups/UIPopupManager.h"

namespace Tolva::ServiceMenu {

void UIDebugView::Construct(Screens::UIPopupManager& popups, Gameplay::ISpecialModeService& specialMode,
                            Engine::SignalBus& signals) {
    // Just the addresses are kept, so all three objects must outlive the view.
    popupManager = &popups;
    specialModeService = &specialMode;
    signalBus = &signals;
}

void UIDebugView::OnEnable() {
    // Keeping the subscriptions in handlers lets OnDisable drop them; otherwise a view disabled
    // and enabled again would answer one click twice. The lambdas read the service pointers at the
    // click, so this may run before Construct.
    handlers += parts.completeLevelButton.Clicked().Subscribe([this] { OnCompleteLevel(); });
    handlers += parts.complete100LevelsButton.Clicked().Subscribe([this] { OnPass100Levels(); });
    handlers += parts.skipTutorialButton.Clicked().Subscribe([this] { OnSkipTutorial(); });
    handlers += parts.back20LevelsButton.Clicked().Subscribe([this] { OnBack20Levels(); });
    handlers += parts.rateUsButton.Clicked().Subscribe([this] { OnRateUsPopUp(); });
    handlers += parts.enterSpecialLevelButton.Clicked().Subscribe([this] { OnGoToSpecial(); });
}

void UIDebugView::OnCompleteLevel() {
    signalBus->Fire<Gameplay::DebugLevelCompleteSignal>();
}

void UIDebugView::OnPass100Levels() {
    signalBus->Fire<Gameplay::DebugPass100LevelsSignal>();
}

void UIDebugView::OnSkipTutorial() {
    signalBus->Fire<Gameplay::DebugSkipTutorialSignal>();
}

void UIDebugView::OnBack20Levels() {
    signalBus->Fire<Gameplay::DebugBack20LevelsSignal>();
}

void UIDebugView::OnRateUsPopUp() {
    popupManager->Create(Screens::UIPopup::RateUs, true);
}

void UIDebugView::OnGoToSpecial() {
    specialModeService->Play();
}

} // namespace Tolva::ServiceMenu
