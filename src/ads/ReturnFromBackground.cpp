/*
 * Shows an interstitial when focus returns after a pause. The base class subscribes to the pause
 * and focus events and leaves the decision to IsAdDue, which the delayed variant overrides with
 * checks on the ads, remote configuration, time away and open popups. A pause always comes before
 * the question, so the pause time is set by the time it is read.
 */
#include "ads/ReturnFromBackground.h"

#include "contracts/remoteconfig/Keys.h"
#include "core/logging/DevLog.h"
#include "screens/popups/UIPopupManager.h"

#include <chrono>
#include <utility>

namespace Tolva::Ads {

InterstitialReturnFromBackground::InterstitialReturnFromBackground(IAdsController& adsController,
                                                                   const Engine::Lifecycle& lifecycle,
                                                                   std::string placement)
    : adsController(adsController), placement(std::move(placement)) {
    // The handlers capture this, so the subscriptions are kept in a member and go away with the
    // object.
    subscriptions += lifecycle.PauseChanged().Subscribe([this](bool isPaused) {
        if (isPaused) {
            wasPaused = true;
            OnPaused();
        }
    });
    subscriptions += lifecycle.FocusChanged().Subscribe([this](bool hasFocus) {
        // The order matters: losing focus leaves the pause on record, while gaining it uses the
        // pause up even if no ad is due. A focus change without a pause asks for nothing.
        if (hasFocus && std::exchange(wasPaused, false) && IsAdDue()) {
            this->adsController.ShowInterstitial(this->placement, Ad::Interstitial, nullptr);
        }
    });
}

InterstitialReturnFromBackgroundWithDelay::InterstitialReturnFromBackgroundWithDelay(
    IAdsController& adsController, const Engine::Lifecycle& lifecycle, const Engine::Clock& clock,
    const RemoteConfig::IRemoteConfigValues& remoteConfig, const Settings& settings)
    : InterstitialReturnFromBackground(adsController, lifecycle, settings.placement), clock(clock),
      remoteConfig(remoteConfig), delaySecondsToShow(settings.delaySecondsToShow) {}

bool InterstitialReturnFromBackgroundWithDelay::IsAdDue() const {
    if (!adsController.IsInitialized()) {
        Core::DevLog::Info("AdsController not initialized");
        return false;
    }
    // The flag is read at each return, so a new remote value counts at once. With a delay of 30, a
    // return after 29 seconds shows nothing and one after exactly 30 may show an ad.
    return remoteConfig.Item(RemoteConfig::Keys::IsInterstitialFromBackgroundEnabled) &&
           clock.LocalNow() - pauseTime >= std::chrono::duration<double>(delaySecondsToShow) && !IsAskingThePlayer();
}

bool InterstitialReturnFromBackgroundWithDelay::IsAskingThePlayer() const {
    // Without a popup manager no question can be open, so the ad is not held back.
    return popupManager != nullptr && (popupManager->IsPopupActive(Screens::UIPopup::Gdpr) ||
                                       popupManager->IsPopupActive(Screens::UIPopup::RateUs));
}

} // namespace Tolva::Ads
