/*
 * Drives the mediation SDK for banners, interstitials and rewarded ads, and turns its revenue
 * events into the provider's own. Initialize must come first, because the revenue relays are
 * subscribed only once the SDK reports that it has started. Banners are handled here directly,
 * while the two full-screen formats are left to their own helpers. Each format supplies a fallback
 * placement for revenue that arrives without one.
 */
#include "ads/providers/ApplovinAdsProvider.h"

#include "engine/runtime/Waits.h"

#include <array>

namespace Tolva::Ads {

ApplovinAdsProvider::ApplovinAdsProvider(Sdk::IMediationSdk& sdk, const IApplovinAdsSettings& settings,
                                         std::vector<IApplovinNetworkInitializer*> applovinNetworkInitializers)
    : sdk(sdk), settings(settings), applovinNetworkInitializers(std::move(applovinNetworkInitializers)),
      interstitial(sdk.Interstitials(), settings), rewardedAd(sdk.RewardedAds(), settings) {}

void ApplovinAdsProvider::Initialize(std::function<void(bool)> callback) {
    // Subscribed before sdk.Initialize is called, so that the completion cannot be missed even if
    // it comes at once.
    initialized = sdk.Initialized().Subscribe(
        [this, callback = std::move(callback)](const Sdk::MediationConfiguration& configuration) {
            // Runs before the callback, so a caller that shows an ad from there already has its
            // revenue relayed.
            OnSdkInitialized(configuration);
            if (callback) {
                callback(configuration.isSuccessfullyInitialized);
            }
        });
    sdk.SetSdkKey(settings.SdkKey());
    sdk.Initialize(std::array{settings.InterstitialAdUnitId(), settings.RewardedAdUnitId(), settings.BannerAdUnitId()});
}

void ApplovinAdsProvider::OnSdkInitialized(const Sdk::MediationConfiguration& configuration) {
    // The initializers are not owned and must not be null. They run whether or not the
    // configuration reports success.
    for (IApplovinNetworkInitializer* initializer : applovinNetworkInitializers) {
        initializer->Initialize(configuration);
    }
    sdk.SetMuted(settings.StartAdsMuted());
    // Keeps a repeated completion event from relaying each payment twice.
    impressions.Clear();
    RelayRevenue(Ad::Interstitial, sdk.Interstitials(), interstitial.Placement());
    RelayRevenue(Ad::Rewarded, sdk.RewardedAds(), rewardedAd.Placement());
    RelayRevenue(Ad::Banner, sdk.Banners(), bannerPlacement);
}

void ApplovinAdsProvider::ShowBanner(std::string_view placement) {
    // Remembered for revenue events that name no placement, since the relay reads this field
    // later.
    bannerPlacement = placement;
    sdk.Banners().SetPlacement(settings.BannerAdUnitId(), placement);
    sdk.Banners().Show(settings.BannerAdUnitId());
}

void ApplovinAdsProvider::HideBanner() {
    sdk.Banners().Hide(settings.BannerAdUnitId());
}

void ApplovinAdsProvider::LoadBanner() {
    sdk.Banners().Create(settings.BannerAdUnitId());
    // All components are zero, alpha included, so the banner's background is transparent.
    sdk.Banners().SetBackgroundColor(settings.BannerAdUnitId(), Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

void ApplovinAdsProvider::ShowInterstitial(std::string_view placement, AdCallback callback) {
    interstitial.ShowInterstitial(placement, std::move(callback));
}

void ApplovinAdsProvider::ShowRewardedAd(std::string_view placement, AdCallback callback) {
    rewardedAd.ShowRewardedAd(placement, std::move(callback));
}

// fallbackPlacement is kept by reference so that the latest placement is seen, and must therefore
// outlive the subscription and its pending tasks. Passing a temporary would leave it dangling.
void ApplovinAdsProvider::RelayRevenue(Ad format, const Sdk::IAdFormat& ads,
                                       const std::optional<std::string>& fallbackPlacement) {
    impressions += ads.Events().revenuePaid.Subscribe([this, format, &fallbackPlacement](const Sdk::AdInfo& adInfo) {
        // The event is raised from a task and not from inside the SDK's own callback. adInfo is
        // copied because the SDK's reference need not last until the task runs.
        tasks.Start(Engine::After(
            0, [this, format, adInfo, &fallbackPlacement] { NotifyRevenuePaid(format, adInfo, fallbackPlacement); }));
    });
}

void ApplovinAdsProvider::NotifyRevenuePaid(Ad format, const Sdk::AdInfo& adInfo,
                                            const std::optional<std::string>& fallbackPlacement) {
    // A negative revenue is dropped, while zero still counts: -1 raises nothing and 0 raises an
    // event.
    if (adInfo.revenue < 0) {
        return;
    }
    revenuePaid.Raise({.ad = format,
                       .revenue = adInfo.revenue,
                       .placement = adInfo.placement ? adInfo.placement : fallbackPlacement,
                       .network = adInfo.networkName,
                       .waterfallInfo = RevenueWaterfallInfo::FromAdInfo(adInfo)});
}

// The new provider receives its own copy of the initializer list, but the pointers in it lead to
// the same initializers.
std::unique_ptr<IAdsProvider> ApplovinAdsProviderFactory::CreateProvider() const {
    return std::make_unique<ApplovinAdsProvider>(sdk, settings, networkInitializers);
}

} // namespace Tolva::Ads
