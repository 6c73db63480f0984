/*
 * Turns taps on the HUD's buttons into calls on the gameplay, ad, analytics and popup services,
 * and follows the level's events to update the caption, shop button and extra column button.
 * Subscriptions last from OnEnable to OnDisable, and the services must be given before the first
 * OnEnable. The flag isInGame is set when a level loads and cleared when it is completed; restart,
 * undo and adding an item do nothing without it.
 */
#include "screens/hud/UIGameView.h"

#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/IAdsController.h"
#include "contracts/analytics/IGameAnalytics.h"
#include "contracts/gameplay/IExtraColumnService.h"
#include "contracts/gameplay/ILevelModel.h"
#include "contracts/gameplay/ILevelsController.h"
#include "contracts/gameplay/IUndoService.h"
#include "engine/runtime/Saturating.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/Button.h"
#include "screens/TapFeedback.h"
#include "screens/controls/UIHaloLightAnimation.h"
#include "screens/controls/UILevelText.h"
#include "screens/popups/UIPopupManager.h"

namespace Tolva::Screens {

void UIGameView::OnEnable() {
    const Gameplay::ILevelsController& levels = services->levelsController;
    subscriptions += levels.LevelLoaded().Subscribe([this] { OnLevelLoaded(); });
    subscriptions += levels.LevelCompleted().Subscribe([this] { Tasks().Start(OnLevelCompleted()); });
    // The state is read anew at each event, so the button follows the service and keeps no copy.
    subscriptions += services->extraColumnService.ExtraColumnStateChanged().Subscribe(
        [this] { parts.addItemButton.Object().SetActive(services->extraColumnService.IsExtraItemsAvailable()); });

    subscriptions += parts.menuButton.Clicked().Subscribe([this] { MenuClicked(); });
    subscriptions += parts.shopButton.Clicked().Subscribe([this] { ShopClicked(); });
    subscriptions += parts.restartButton.Clicked().Subscribe([this] { RestartClicked(); });
    subscriptions += parts.undoButton.Clicked().Subscribe([this] { UndoClicked(); });
    subscriptions += parts.addItemButton.Clicked().Subscribe([this] { AddItemClicked(); });
}

void UIGameView::OnDisable() {
    subscriptions.Clear();
    columnSelected.Disconnect();
}

void UIGameView::OnLevelLoaded() {
    // Drops the previous level's subscription first, so that its selections can no longer hide the
    // new caption.
    columnSelected.Disconnect();
    const Gameplay::ILevelModel* level = services->levelsController.CurrentLevel();
    if (level == nullptr) {
        return;
    }
    // The caption makes way at the first column selected and returns with the next load.
    columnSelected = level->ColumnSelected().Subscribe(
        [this](const Gameplay::IColumnModel&) { parts.levelText.Object().SetActive(false); });
    parts.levelText.Object().SetActive(true);
    // A level that already has moves to undo is one being continued, so true is passed only when
    // the history has none.
    services->gameAnalytics.TrackLevelStart(!level->History().CanUndo());
    UpdateLevelText();
    isInGame = true;
}

// Clearing isInGame at once keeps a restart or undo from touching the won level during the delay.
// The pending flag lets others see that the popup is still to come.
Engine::Task<> UIGameView::OnLevelCompleted() {
    isInGame = false;
    services->gameAnalytics.TrackLevelFinish();
    isFinishPending = true;
    co_await Engine::Delay(services->levelFinishDelay);
    isFinishPending = false;
    services->popupManager.Create(UIPopup::Finish, true);
}

void UIGameView::UpdateLevelText() {
    UpdateShopButton();
    // The index counts from 0 and the caption from 1, so index 0 reads as 1. The saturating sum
    // stays at the largest value where a plain one would overflow.
    parts.levelText.SetLevelId(Engine::SaturatingAdd(services->levelsController.TotalLevelIndex(), 1));
}

void UIGameView::UpdateShopButton() {
    const bool isLocked = services->levelsController.IsTutorial();
    parts.shopButtonCanvasGroup.SetEnabled(isLocked);
    // A locked button stays tappable but shows no press animation.
    parts.shopButton.SetTransition(isLocked ? Engine::Transition::None : Engine::Transition::Animation);
    if (isLocked) {
        parts.shopHaloLightAnimation.Stop();
    } else {
        parts.shopHaloLightAnimation.Play();
    }
}

void UIGameView::MenuClicked() {
    services->gameAnalytics.TrackButtonUse(Analytics::AnalyticsButton::Menu);
    services->popupManager.Create(UIPopup::Settings, true);
    PlayFeedback();
}

void UIGameView::ShopClicked() {
    // Tracked before the tutorial check, so taps on the locked button are counted too.
    Analytics::AnalyticsTrackerExtension::TrackShopTap(services->analyticsTracker,
                                                       services->levelsController.LevelIndex());
    if (!services->levelsController.IsTutorial()) {
        services->popupManager.Create(UIPopup::Shop, true);
        PlayFeedback();
    }
}

void UIGameView::RestartClicked() {
    if (!isInGame) {
        return;
    }
    services->gameAnalytics.TrackLevelRestart();
    services->gameAnalytics.TrackRestartUse();
    services->adsController.ShowInterstitial(Ads::AdPlacements::RESTART_LEVEL_PLACEMENT, Ads::Ad::Interstitial, {});
    // The state is reset before loading, so that the load does not bring back the moves made so
    // far.
    services->levelsController.ResetLevelState();
    services->levelsController.LoadLevel();
    PlayFeedback();
}

void UIGameView::UndoClicked() {
    if (!isInGame) {
        return;
    }
    services->gameAnalytics.TrackHintUse(Analytics::HintTypes::UNDO);
    services->undoService.Undo();
    PlayFeedback();
}

// The check for a running level belongs here, not in the button, because taps on the board call
// this too.
void UIGameView::AddItemClicked() {
    if (!isInGame) {
        return;
    }
    Gameplay::IExtraColumnService& extraColumn = services->extraColumnService;
    // Tracked before the item is added, hence the + 1: the first use is reported as 1.
    services->gameAnalytics.TrackExtraStandUse(extraColumn.ExtraItemsCount() + 1, extraColumn.ExtraMaxItemsCount());
    extraColumn.AddItem();
    PlayFeedback();
}

void UIGameView::PlayFeedback() {
    PlayTapFeedback(services->soundService, services->feedbackService);
}

} // namespace Tolva::Screens
