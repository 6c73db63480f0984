/*
 * Shows the shop reminder a frame after it is asked for, once its shop button has taken the size
 * and place of the HUD's. Both the button in the dialog and that copy lead to the shop, and each
 * step is reported to analytics. Handlers live from enabling to disabling.
 */
#include "screens/popups/UIShopReminderView.h"

#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/gameplay/ILevelsController.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/layout/Layouts.h"
#include "screens/TapFeedback.h"
#include "screens/popups/UIPopupManager.h"

namespace Tolva::Screens {

namespace Events = Analytics::AnalyticsTrackerExtension;

void UIShopReminderView::OnEnable() {
    handlers += parts.closeButton.Clicked().Subscribe([this] { OnClose(); });
    handlers += parts.gotoButton.Clicked().Subscribe([this] { OnGoToShop(); });
    handlers += parts.shopButton.Clicked().Subscribe([this] { OnGoToShop(); });
}

void UIShopReminderView::OnDisable() {
    UIPopupView::OnDisable();
    // The next enabling subscribes again; with the old handlers kept, one tap would be answered
    // twice.
    handlers.Clear();
}

Engine::Task<> UIShopReminderView::ShowAsync() {
    co_await Engine::NextFrame();
    parts.shopButtonRectTransform.SetSizeDelta(services->hudShopButton.SizeDelta());
    parts.shopButtonRectTransform.SetAnchoredPosition(services->hudShopButton.AnchoredPosition());
    Engine::RebuildLayout(parts.gotoButtonContent.Object());
    // Named with its class, since a plain `Show()` would start this task again. `IsVisible` stays
    // false until this call.
    UIPopupView::Show();
    Events::TrackShopPopupShow(services->analyticsTracker, services->levelsController.LevelIndex());
}

void UIShopReminderView::OnClose() {
    PlayTapFeedback(services->soundService, services->feedbackService);
    Hide();
    Events::TrackShopPopupClose(services->analyticsTracker, services->levelsController.LevelIndex());
}

void UIShopReminderView::OnGoToShop() {
    Events::TrackShopPopupTap(services->analyticsTracker, services->levelsController.LevelIndex());
    services->popupManager.Create(UIPopup::Shop, true);
    PlayTapFeedback(services->soundService, services->feedbackService);
    Hide();
}

} // namespace Tolva::Screens
