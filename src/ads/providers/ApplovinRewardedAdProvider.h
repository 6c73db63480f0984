#pragma once

#include "ads/providers/ApplovinAdsSettings.h"
#include "contracts/ads/AdCallbackResult.h"
#include "engine/runtime/Task.h"
#include "sdk/mediation/IMediationSdk.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Ads {

/// Once asked to load, keeps one rewarded ad loaded. It holds one caller that waits for a load and one that waits for
/// a show; a newer one takes the place, and the older gets Busy. A callback may make a request of its own.
class ApplovinRewardedAdProvider {
public:
    ApplovinRewardedAdProvider(Sdk::IFullscreenAds& sdk, const IApplovinAdsSettings& settings);

    bool IsReady() const;
    void LoadRewardedAd(AdCallback callback);
    void StopLoadingRewardedAd();
    void ShowRewardedAd(std::string_view newPlacement, AdCallback callback);
    /// Of the show in progress.
    const std::optional<std::string>& Placement() const { return placement; }

    void Unsubscribe() { subscriptions.Clear(); }

private:
    AdCallbackResult NotReadyResult() const;
    void OnLoaded();
    void OnLoadFailed(const Sdk::AdError& error);
    void OnRewardReceived(const Sdk::AdReward& reward);
    void FinishLoad(const AdCallbackResult& result);
    void FinishShow(const AdCallbackResult& result);

    Sdk::IFullscreenAds& sdk;
    const IApplovinAdsSettings& settings;
    int retryAttempt = 0;
    bool isRewarded = false;
    bool isLoading = false;
    bool isFailedToLoad = false; // The last load failed, and nobody has been told.
    int errorCode = 0;
    AdCallback cachedLoadCallback;
    AdCallback cachedShowCallback;
    std::optional<std::string> placement;
    Engine::Subscriptions subscriptions;
    Engine::TaskScope retries;
};

} // namespace Tolva::Ads
