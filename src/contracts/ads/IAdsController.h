#pragma once

#include "contracts/ads/Ad.h"
#include "contracts/ads/AdCallbackResult.h"
#include "contracts/ads/IMonetizationAreaHandling.h"
#include "contracts/ads/RevenuePaidInfo.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"

#include <functional>
#include <string_view>

namespace Tolva::Core {
class CompositeBool;
}

namespace Tolva::Ads {

/// The one way to banner, interstitial and rewarded ads. It shows no UI of the game's own: IAdsPresenter adds that.
/// Every fullscreen request ends in exactly one callback.
class IAdsController {
public:
    using PlacementEvent = Engine::Event<std::string_view>;
    using ResultEvent = Engine::Event<std::string_view, const AdCallbackResult&>;

    virtual ~IAdsController() = default;

    /// Raised for each request while interstitials are on, even one that is then skipped or refused.
    virtual const PlacementEvent& InterstitialWillShow() const = 0;
    virtual const PlacementEvent& InterstitialDidShow() const = 0;
    /// Not raised for a skipped request.
    virtual const ResultEvent& InterstitialDidFail() const = 0;
    virtual const PlacementEvent& RewardedWillShow() const = 0;
    /// The ad was seen: the result is a success or a dismissal.
    virtual const ResultEvent& RewardedDidShow() const = 0;
    virtual const ResultEvent& RewardedDidFail() const = 0;
    virtual const Engine::Event<const RevenuePaidInfo&>& RevenuePaid() const = 0;
    /// True when a rewarded request starts loading, false when it has stopped.
    virtual const Engine::Event<bool>& RewardLoadingAction() const = 0;

    virtual IMonetizationAreaHandling& MonetizationAreaHandling() = 0;
    virtual bool IsInitialized() const = 0;

    /// While false, the banner is not shown and fullscreen requests succeed at once, without an ad.
    virtual bool IsAdsEnabled() const = 0;
    virtual void SetIsAdsEnabled(bool value) = 0;
    /// Hold the banner off with `GetBy`, and let it back with `ReleaseBy`.
    virtual Core::CompositeBool& IsBannerEnabled() = 0;

    virtual void ResetSessionValues() = 0;
    /// Starts the mediation service and calls back once with its success. It does not wait for any ad to load.
    virtual void Initialize(std::function<void(bool)> callback) = 0;

    virtual void ShowBanner(std::string_view placement) = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialReady() const = 0;
    /// The interstitial conditions apply only when `placementType` is Interstitial.
    virtual void ShowInterstitial(std::string_view placement, Ad placementType, AdCallback callback) = 0;

    virtual bool IsRewardedAdReady() const = 0;
    /// Waits up to `timeout` seconds for an ad: 0 takes only one that is ready, and a negative value has no limit.
    virtual void LoadAndShowRewardedAd(std::string_view placement, float timeout, AdCallback callback,
                                       bool showInterIfRewardedFailed) = 0;

    virtual void OpenDebugMenu() = 0;
    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;
};

/// The requests as tasks. Dropping a task ends the wait, not the ad.
inline namespace IAdsControllerExtensions {

Engine::Task<AdCallbackResult> ShowInterstitialAsync(IAdsController& controller, std::string_view placement);
Engine::Task<AdCallbackResult> LoadAndShowRewardedAdAsync(IAdsController& controller, std::string_view placement,
                                                          float timeout, bool showInterIfRewardedFailed);

} // namespace IAdsControllerExtensions
} // namespace Tolva::Ads
