/*
 * Links ad requests and ad events to the game's screens. While the component is enabled, its
 * subscriptions drive the spinner from the controller's loading event and the banner hold from the
 * support service. Interstitial requests go straight to the controller, but a rewarded result
 * passes through a wrapper that may show the error popup before the caller hears of it.
 */
#include "ads/AdsPresenter.h"

#include "contracts/ads/AdPlacements.h"
#include "contracts/core/CompositeBool.h"
#include "contracts/remoteconfig/Keys.h"
#include "core/utilities/LocalizationUtils.h"
#include "screens/popups/UIAdsFailureView.h"
#include "screens/popups/UIPopupManager.h"

namespace Tolva::Ads {

namespace {

// Reasons without a text of their own share the last key, so a newly added reason still gets a
// message.
std::string_view ErrorKey(AdFailureReason reason) {
    switch (reason) {
    case AdFailureReason::NoConnection:
        return "ads.failure.no.connection";
    case AdFailureReason::Dismissed:
        return "ads.failure.cancelled";
    default:
        return "ads.failure.not.available";
    }
}

} // namespace

void AdsPresenter::OnEnable() {
    IAdsController& ads = services.adsController;
    subscriptions += ads.RewardLoadingAction().Subscribe([this](bool isLoading) { OnRewardLoading(isLoading); });
    subscriptions += services.supportService.Opened().Subscribe([this, &ads] { ads.IsBannerEnabled().GetBy(this); });
    subscriptions +=
        services.supportService.Closed().Subscribe([this, &ads] { ads.IsBannerEnabled().ReleaseBy(this); });
}

Engine::Task<> AdsPresenter::PutBannerUp() {
    co_await services.gdprPresenter.Process();
    ShowBanner(AdPlacements::GAMEPLAY_BOTTOM_PLACEMENT);
}

void AdsPresenter::ShowInterstitial(std::string_view placement, AdCallback callback) {
    services.adsController.ShowInterstitial(placement, Ad::Interstitial, std::move(callback));
}

void AdsPresenter::LoadAndShowRewardedAd(std::string_view placement, AdCallback callback) {
    namespace Keys = RemoteConfig::Keys;
    // Both values are read anew for each request, so a changed config counts from the next ad on.
    const auto timeLimit = static_cast<float>(services.remoteConfig.Item(Keys::AttemptLoadRewardedTimeLimit));
    const bool fallsBack = services.remoteConfig.Item(Keys::IsShowInterstitialAfterFailedReward);
    // The result can arrive after this component is gone, so the lambda holds a handle and tests
    // it before opening the popup. It owns the caller's callback and reports to it in either case.
    auto onResult = [self = Engine::Handle<AdsPresenter>(*this),
                     callback = std::move(callback)](const AdCallbackResult& result) {
        if (self && !result.success) {
            self->ShowError(result.failure.reason);
        }
        Report(callback, result);
    };
    services.adsController.LoadAndShowRewardedAd(placement, timeLimit, std::move(onResult), fallsBack);
}

void AdsPresenter::ShowError(AdFailureReason reason) {
    auto* view = services.popupManager.Create<Screens::UIAdsFailureView>(Screens::UIPopup::RewardError, false);
    view->Configure(Core::LocalizationUtils::GetLocalized(services.localization, ErrorKey(reason)));
    view->Show();
}

void AdsPresenter::OnRewardLoading(bool isLoading) {
    if (isLoading) {
        rewardLoaderHudView = services.hudViewFactory();
        rewardLoaderHudView->Show();
    } else if (const auto hud = std::exchange(rewardLoaderHudView, {})) {
        // The exchange has already emptied the handle, so IsLoadingReward is false while Hide
        // runs, and a repeated false finds nothing to hide.
        hud->Hide();
    }
}

} // namespace Tolva::Ads
