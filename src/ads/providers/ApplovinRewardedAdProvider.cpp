/*
 * Drives one rewarded unit from the SDK's events, with separate callback slots for a caller
 * waiting on a load and one waiting on a show. Load requests that overlap share one SDK load, and
 * the end of a show starts the next. A reward is only noted when it arrives; the show caller hears
 * of it when the ad is hidden.
 */
#include "ads/providers/ApplovinRewardedAdProvider.h"

#include "ads/AdsDebug.h"
#include "ads/providers/RetryDelay.h"
#include "engine/runtime/Waits.h"

#include <fmt/format.h>

#include <utility>

namespace Tolva::Ads {

ApplovinRewardedAdProvider::ApplovinRewardedAdProvider(Sdk::IFullscreenAds& sdk, const IApplovinAdsSettings& settings)
    : sdk(sdk), settings(settings) {
    const Sdk::AdEvents& events = sdk.Events();
    subscriptions += events.loaded.Subscribe([this](const Sdk::AdInfo&) { OnLoaded(); });
    subscriptions += events.loadFailed.Subscribe([this](const Sdk::AdError& error) { OnLoadFailed(error); });
    subscriptions += events.rewardReceived.Subscribe([this](const Sdk::AdReward& reward) { OnRewardReceived(reward); });
    subscriptions += events.displayFailed.Subscribe([this](const Sdk::AdError& error, const Sdk::AdInfo& adInfo) {
        FinishShow(AdCallbackResult::FromDisplayFailure(error, adInfo));
    });
    subscriptions += events.hidden.Subscribe([this](const Sdk::AdInfo&) {
        // The flag is read at this moment, so the reward has to arrive before the hidden event for
        // the show to count as Completed.
        FinishShow(isRewarded ? AdCallbackResult::Completed : AdCallbackResult::Dismissed);
    });
}

bool ApplovinRewardedAdProvider::IsReady() const {
    return sdk.IsReady(settings.RewardedAdUnitId());
}

void ApplovinRewardedAdProvider::LoadRewardedAd(AdCallback callback) {
    const AdCallback displaced = std::exchange(cachedLoadCallback, std::move(callback));
    // Sets the flag and tests its old value in one step, so a request made during a load joins it
    // and does not call Load again.
    if (!std::exchange(isLoading, true)) {
        sdk.Load(settings.RewardedAdUnitId());
    }
    Report(displaced, AdCallbackResult::Busy);
}

void ApplovinRewardedAdProvider::StopLoadingRewardedAd() {
    // Takes only the waiting callback. isLoading stays as it is, so a request made before the load
    // ends joins that load.
    FinishLoad(AdCallbackResult::FromFailure(AdFailure::Timeout));
}

void ApplovinRewardedAdProvider::ShowRewardedAd(std::string_view newPlacement, AdCallback callback) {
    // A reward from an earlier show must not make this one Completed.
    isRewarded = false;
    if (!IsReady()) {
        Report(callback, NotReadyResult());
        return;
    }
    const AdCallback displaced = std::exchange(cachedShowCallback, std::move(callback));
    placement = newPlacement;
    sdk.Show(settings.RewardedAdUnitId(), newPlacement);
    Report(displaced, AdCallbackResult::Busy);
}

AdCallbackResult ApplovinRewardedAdProvider::NotReadyResult() const {
    // A failure already reported to a waiting load caller does not count here, and the result is
    // then plain NotReady.
    return isFailedToLoad ? AdCallbackResult::FromLoadFailure(errorCode, AdFailureReason::NotReadyFailed)
                          : AdCallbackResult::NotReady;
}

void ApplovinRewardedAdProvider::OnLoaded() {
    // Cleared before FinishLoad, because its callback may request a load, which would otherwise
    // join one that is already over.
    isLoading = false;
    isFailedToLoad = false;
    errorCode = 0;
    retryAttempt = 0;
    FinishLoad(AdCallbackResult::Completed);
}

void ApplovinRewardedAdProvider::OnLoadFailed(const Sdk::AdError& error) {
    isLoading = false;
    retries.Start(Engine::After(RetryDelay(++retryAttempt), [this] { LoadRewardedAd(nullptr); }));
    // Must be read before FinishLoad empties the slot. With nobody waiting, the error code is kept
    // for a later show request.
    isFailedToLoad = !cachedLoadCallback;
    if (isFailedToLoad) {
        errorCode = error.code;
    } else {
        FinishLoad(AdCallbackResult::FromLoadFailure(error.code, AdFailureReason::FailedToLoad));
    }
}

void ApplovinRewardedAdProvider::OnRewardReceived(const Sdk::AdReward& reward) {
    AdsDebug::Log(fmt::format("rewarded ad received reward, {} {}", reward.amount, reward.label));
    isRewarded = true;
}

void ApplovinRewardedAdProvider::FinishLoad(const AdCallbackResult& result) {
    Report(std::exchange(cachedLoadCallback, nullptr), result);
}

void ApplovinRewardedAdProvider::FinishShow(const AdCallbackResult& result) {
    const AdCallback finished = std::exchange(cachedShowCallback, nullptr);
    placement.reset();
    // The reload goes first, or it would displace a request that the callback makes.
    LoadRewardedAd(nullptr);
    Report(finished, result);
}

} // namespace Tolva::Ads
