/*
 * Handles leaving a special level: a tap opens a confirmation popup, and the answer either only
 * gets tracked or skips the level, exits the mode and starts an interstitial. Level events keep
 * isLevelOver up to date, and it blocks the tap once the level is won. Construct must run before
 * OnEnable, which reads the services.
 */
#include "screens/hud/UISpecialModeBackButton.h"

#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/IAdsController.h"
#include "contracts/device/IFeedbackService.h"
#include "contracts/device/ISoundService.h"
#include "contracts/gameplay/ISpecialLevelsController.h"
#include "contracts/gameplay/ISpecialModeService.h"
#include "engine/text/Localization.h"
#include "engine/ui/input/Button.h"
#include "screens/popups/UIConfirmationView.h"
#include "screens/popups/UIPopupManager.h"

namespace Tolva::Screens {

namespace Events = Analytics::AnalyticsTrackerExtension;

void UISpecialModeBackButton::OnEnable() {
    const Gameplay::ISpecialLevelsController& levels = services->specialLevelsController;
    // Events are missed while disabled, so an old value must not carry over.
    isLevelOver = false;
    subscriptions += levels.LevelLoaded().Subscribe([this] { isLevelOver = false; });
    subscriptions += levels.LevelCompleted().Subscribe([this] { isLevelOver = true; });
    subscriptions += button.Clicked().Subscribe([this] { OnClick(); });
}

void UISpecialModeBackButton::OnClick() {
    if (isLevelOver) {
        return;
    }
    services->feedbackService.Feedback(Device::Feedback::SystemTap);
    services->soundService.Play(Device::Sound::SystemTap);

    const Engine::Localization& strings = services->localization;
    auto* confirmation = services->popupManager.Create<UIConfirmationView>(UIPopup::Confirmation, false);
    confirmation->Configure([this](bool accepted) { OnAnswer(accepted); },
                            strings.Get("special_level.skip_confirmation_message"),
                            strings.Get("popup.confirmation.yes"), strings.Get("popup.confirmation.no"));
    // Shown only after Configure, so the texts and the answer's handler are in place before the
    // player can respond.
    confirmation->Show();
    Events::TrackSpecialLevelExitShow(services->analyticsTracker, services->specialLevelsController.LevelIndex());
}

void UISpecialModeBackButton::OnAnswer(bool accepted) {
    // Read before SkipLevel, which may move the index on, so that the tracked event names the
    // level being given up.
    const Gameplay::LevelIndex level = services->specialLevelsController.LevelIndex();
    if (!accepted) {
        Events::TrackSpecialLevelExitDecline(services->analyticsTracker, level);
        return;
    }
    Events::TrackSpecialLevelExitConfirm(services->analyticsTracker, level);
    services->specialModeService.SkipLevel();
    services->specialModeService.Exit();
    // The ad is a task, so it runs on after this handler has returned.
    Tasks().Start(Ads::ShowInterstitialAsync(services->adsController, Ads::AdPlacements::LEVEL_EXIT_PLACEMENT));
}

} // namespace Tolva::Screens
