#pragma once

#include "ads/providers/ApplovinAdsSettings.h"
#include "contracts/ads/AdCallbackResult.h"
#include "engine/runtime/Task.h"
#include "sdk/mediation/IMediationSdk.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Ads {

/// Once asked to load, keeps one interstitial loaded: it reloads after each show and retries after each failure.
class ApplovinInterstitialProvider {
public:
    ApplovinInterstitialProvider(Sdk::IFullscreenAds& sdk, const IApplovinAdsSettings& settings);

    bool IsReady() const;
    void LoadInterstitial();
    void ShowInterstitial(std::string_view newPlacement, AdCallback callback);
    /// Of the show in progress.
    const std::optional<std::string>& Placement() const { return placement; }

    void Unsubscribe() { subscriptions.Clear(); }

private:
    AdCallbackResult NotReadyResult() const;
    void OnLoaded();
    void OnLoadFailed(const Sdk::AdError& error);
    void FinishShow(const AdCallbackResult& result);

    Sdk::IFullscreenAds& sdk;
    const IApplovinAdsSettings& settings;
    int retryAttempt = 0;
    int errorCode = 0;
    AdCallback cachedCallback;
    std::optional<std::string> placement;
    Engine::Subscriptions subscriptions;
    Engine::TaskScope retries;
};

} // namespace Tolva::Ads
