/*
 * Joins the banner, the interstitial provider and the rewarded provider into one IAdsProvider over
 * a shared mediation SDK. Readiness and load requests for fullscreen ads pass straight to the two
 * format providers, while consent and debug calls go to the SDK itself. Revenue from the formats
 * leaves through one event. The provider and its factory keep the SDK and the settings by
 * reference, so both must outlive them.
 */
#pragma once

#include "ads/providers/ApplovinAdsSettings.h"
#include "ads/providers/ApplovinInterstitialProvider.h"
#include "ads/providers/ApplovinRewardedAdProvider.h"
#include "ads/providers/IAdsProvider.h"
#include "engine/runtime/Task.h"
#include "sdk/mediation/IMediationSdk.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tolva::Ads {

/// Sets up one ad network once the mediation service has started.
class IApplovinNetworkInitializer {
public:
    virtual ~IApplovinNetworkInitializer() = default;

    virtual void Initialize(const Sdk::MediationConfiguration& configuration) = 0;
};

/// Turns the mediation service's events into requests that each end in one callback.
class ApplovinAdsProvider final : public IAdsProvider {
public:
    ApplovinAdsProvider(Sdk::IMediationSdk& sdk, const IApplovinAdsSettings& settings,
                        std::vector<IApplovinNetworkInitializer*> applovinNetworkInitializers);

    const Engine::Event<const RevenuePaidInfo&>& RevenuePaid() const override { return revenuePaid; }
    void Initialize(std::function<void(bool)> callback) override;

    void ShowBanner(std::string_view placement) override;
    void HideBanner() override;
    void LoadBanner() override;

    bool IsInterstitialReady() const override { return interstitial.IsReady(); }
    void ShowInterstitial(std::string_view placement, AdCallback callback) override;
    // Takes no callback, so a caller learns of the outcome through IsInterstitialReady or the next
    // show.
    void LoadInterstitial() override { interstitial.LoadInterstitial(); }

    bool IsRewardedAdReady() const override { return rewardedAd.IsReady(); }
    void ShowRewardedAd(std::string_view placement, AdCallback callback) override;
    void LoadRewardedAd(AdCallback callback) override { rewardedAd.LoadRewardedAd(std::move(callback)); }
    void StopLoadingRewardedAd() override { rewardedAd.StopLoadingRewardedAd(); }

    void OpenDebugMenu() override { sdk.ShowMediationDebugger(); }
    void SetHasUserConsent(bool value) override { sdk.SetHasUserConsent(value); }
    void SetDoNotSell(bool value) override { sdk.SetDoNotSell(value); }

private:
    void OnSdkInitialized(const Sdk::MediationConfiguration& configuration);
    /// `fallbackPlacement` is a member that is read when the impression is reported, a frame later.
    void RelayRevenue(Ad format, const Sdk::IAdFormat& ads, const std::optional<std::string>& fallbackPlacement);
    void NotifyRevenuePaid(Ad format, const Sdk::AdInfo& adInfo, const std::optional<std::string>& fallbackPlacement);

    Sdk::IMediationSdk& sdk;
    const IApplovinAdsSettings& settings;
    // Raw pointers, so each initializer has to stay alive for as long as it may be called.
    std::vector<IApplovinNetworkInitializer*> applovinNetworkInitializers;
    // Declared after the SDK and the settings because members are built in declaration order.
    ApplovinInterstitialProvider interstitial;
    ApplovinRewardedAdProvider rewardedAd;
    // An optional, like Placement() of both fullscreen providers, so that it fits the fallback
    // parameter of RelayRevenue.
    std::optional<std::string> bannerPlacement;
    Engine::Event<const RevenuePaidInfo&> revenuePaid;
    Engine::Subscription initialized;
    Engine::Subscriptions impressions;
    // Declared last and so destroyed first, while the placements, the event and the format
    // providers still exist.
    Engine::TaskScope tasks;
};

class ApplovinAdsProviderFactory final : public IAdsProviderFactory {
public:
    // The network list may be left out, which gives an empty vector.
    ApplovinAdsProviderFactory(Sdk::IMediationSdk& sdk, const ApplovinStaticAdsSettings& settings,
                               std::vector<IApplovinNetworkInitializer*> networkInitializers = {})
        : sdk(sdk), settings(settings), networkInitializers(std::move(networkInitializers)) {}

    // The caller owns the new provider through the unique_ptr.
    std::unique_ptr<IAdsProvider> CreateProvider() const override;

private:
    Sdk::IMediationSdk& sdk;
    const ApplovinStaticAdsSettings& settings;
    std::vector<IApplovinNetworkInitializer*> networkInitializers;
};

} // namespace Tolva::Ads
