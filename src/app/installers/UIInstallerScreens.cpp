/*
 * Creates the HUD and the popup views, and ties the HUD to the board and the ground. Each builder
 * works in two steps: Instantiate puts the view under its root, then Construct passes in the
 * services it works with. CreateHud runs while UIInstaller is still being constructed; the popup
 * builders return their view as a plain UIPopupView. ConnectHud comes after CreateHud, since its
 * callbacks and first values are read from the finished hud member. Its callbacks are held in the
 * subscriptions member and capture this.
 */
#include "app/installers/UIInstaller.h"
#include "core/camera/LookAt.h"
#include "screens/controls/UIExtraColumnButton.h"
#include "screens/controls/UILevelText.h"
#include "screens/controls/UIUndoButton.h"
#include "screens/finish/UIFinishView.h"
#include "screens/hud/ScreenArea.h"
#include "screens/hud/UIGameView.h"
#include "screens/hud/UISpecialGameView.h"
#include "screens/hud/UISpecialModeBackButton.h"
#include "screens/popups/UIEnterSpecialLevelView.h"
#include "screens/popups/UIRateView.h"
#include "screens/popups/UISettingsView.h"
#include "screens/popups/UIShopReminderView.h"

namespace Tolva::App {

using namespace Screens;

// Works on the local parts throughout, because the hud member is only being initialised by this
// call. Undo and extra column services are declared above hud and are ready to be passed on.
Hud UIInstaller::CreateHud() {
    const Hud parts = Hud::Instantiate(gameRoot, project.adScreenMetrics);
    // C++ requires designated initialisers to follow the order in which the fields are declared,
    // so a new service goes in at its declared place, here and in the lists below.
    parts.gameView.Construct({.popupManager = popupManager,
                              .levelsController = game.levelsController,
                              .undoService = undoService,
                              .extraColumnService = extraColumnService,
                              .adsController = project.adsController,
                              .gameAnalytics = game.gameAnalytics,
                              .analyticsTracker = project.eventTracker,
                              .soundService = project.soundService,
                              .feedbackService = project.feedbackService,
                              .levelFinishDelay = game.gameSettings.levelFinishDelay});
    parts.backButton.Construct({.specialModeService = game.specialModeService,
                                .specialLevelsController = game.specialLevelsController,
                                .popupManager = popupManager,
                                .adsController = project.adsController,
                                .analyticsTracker = project.eventTracker,
                                .soundService = project.soundService,
                                .feedbackService = project.feedbackService,
                                .localization = host.localization});
    // This view and the level text share one gameTypeController, so both follow the same game
    // type.
    parts.specialGameView.Construct(game.levelsController, game.gameTypeController);
    parts.levelText.Construct(game.gameTypeController, host.localization);
    // The undo button and gameView get the same undoService, and the extra column button shares
    // its service with gameView too, so there is one state behind each booster.
    parts.undoButton.Construct(undoService);
    parts.extraColumnButton.Construct(extraColumnService, game.extraColumnTarget);
    parts.extraColumnLookAt.Construct(game.cameraController, project.gameplaySettingsProvider);
    // Switched on last, when each part above has been given its services.
    parts.root.SetActive(true);
    return parts;
}

// Links events to their receivers. For the areas and the caption it subscribes first and then
// passes on the present value, since the event tells only of later changes. The cast in the first
// callback is to a reference, so it throws std::bad_cast if the popup made for Finish is not a
// UIFinishView.
void UIInstaller::ConnectHud() {
    // In the frame of the completion, so that a level's coins reach the store in the commit that moves past it.
    subscriptions += game.levelsController.LevelCompleted().Subscribe(
        [this] { dynamic_cast<UIFinishView&>(popupFactory.Create(UIPopup::Finish)).CreditLevelReward(); });
    // A tap on the extra column arrives as a project signal and takes the same path as a click in
    // the HUD, through gameView.
    subscriptions += project.signals.Subscribe<Gameplay::ExtraColumnTapSignal>(
        [this](const Gameplay::ExtraColumnTapSignal&) { hud.gameView.AddItemClicked(); });
    subscriptions +=
        hud.freeArea.Changed().Subscribe([this](const Engine::Rect& area) { game.boardFraming.SetFreeArea(area); });
    // Gives the framing its first free area; without it the board would wait for the layout to
    // change.
    game.boardFraming.SetFreeArea(hud.freeArea.ScreenRect());
    subscriptions += hud.captionArea.Changed().Subscribe(
        [this](const Engine::Rect& area) { game.boardFraming.SetCaptionArea(area); });
    // The caption area likewise needs a first value, apart from the free area, as the two change
    // independently.
    game.boardFraming.SetCaptionArea(hud.captionArea.ScreenRect());
    subscriptions +=
        hud.levelText.ShownChanged().Subscribe([this](bool isShown) { game.ground.SetCaptionShown(isShown); });
    // The starting state of the caption for the ground: shown only if the text is both active and
    // enabled at this moment.
    game.ground.SetCaptionShown(hud.levelText.IsActiveAndEnabled());
}

// The view must stay a UIFinishView, because the level completion callback in ConnectHud casts it
// back to credit the reward. It gets the same shopService and coinsAnimation as the shop popup.
UIPopupView& UIInstaller::CreateFinishView() {
    auto& view = UIFinishView::Instantiate(popupsRoot, project.adScreenMetrics, host.assets);
    view.Construct({.levelsController = game.levelsController,
                    .gameTypeController = game.gameTypeController,
                    .gameContext = project.gameContext,
                    .shopService = shopService,
                    .adsPresenter = adsPresenter,
                    .adsAppValues = project.adsAppValues,
                    .popupManager = popupManager,
                    .remoteConfig = project.remoteConfig,
                    .analyticsTracker = project.eventTracker,
                    .localization = host.localization,
                    .coinsAnimation = coinsAnimation,
                    .onDemandRendering = game.onDemandRendering});
    return view;
}

UIPopupView& UIInstaller::CreateSettingsView() {
    auto& view = UISettingsView::Instantiate(popupsRoot);
    // The services are given by position, so their order must match the fields of the struct. The
    // version comes from the host, the build number from the native platform.
    view.Construct({project.soundService, project.feedbackService, supportService}, host.application.version,
                   project.native.AppBuildNumber());
    return view;
}

UIPopupView& UIInstaller::CreateRateView() {
    auto& view = UIRateView::Instantiate(popupsRoot);
    // Also filled by position; a change in the order of the fields must be repeated here.
    view.Construct({rateUsService, project.eventTracker, game.levelsController});
    return view;
}

UIPopupView& UIInstaller::CreateEnterSpecialLevelView() {
    auto& view = UIEnterSpecialLevelView::Instantiate(popupsRoot, host.assets);
    view.Construct({.specialModeService = game.specialModeService,
                    .specialLevelsController = game.specialLevelsController,
                    .levelsController = game.levelsController,
                    .analyticsTracker = project.eventTracker,
                    .localization = host.localization});
    return view;
}

// Reads the shop button out of hud, so it must not run before CreateHud has returned and hud is
// set.
UIPopupView& UIInstaller::CreateShopReminderView() {
    auto& view = UIShopReminderView::Instantiate(popupsRoot);
    view.Construct({.popupManager = popupManager,
                    .hudShopButton = hud.gameView.ShopButtonRectTransform(),
                    .levelsController = game.levelsController,
                    .analyticsTracker = project.eventTracker,
                    .soundService = project.soundService,
                    .feedbackService = project.feedbackService});
    return view;
}

} // namespace Tolva::App
