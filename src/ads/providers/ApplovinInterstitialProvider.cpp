/*
 * Drives one interstitial unit from the SDK's events and answers a show through a single cached
 * callback. A load clears the failure count, a failed load schedules another after a growing
 * delay, and the end of a show reports its result and loads the next ad.
 */
#include "ads/providers/ApplovinInterstitialProvider.h"

#include "ads/providers/RetryDelay.h"
#include "engine/runtime/Waits.h"

#include <utility>

namespace Tolva::Ads {

// The handlers capture this, so the object must stay at its address while it is subscribed.
ApplovinInterstitialProvider::ApplovinInterstitialProvider(Sdk::IFullscreenAds& sdk,
                                                           const IApplovinAdsSettings& settings)
    : sdk(sdk), settings(settings) {
    const Sdk::AdEvents& events = sdk.Events();
    subscriptions += events.loaded.Subscribe([this](const Sdk::AdInfo&) { OnLoaded(); });
    subscriptions += events.loadFailed.Subscribe([this](const Sdk::AdError& error) { OnLoadFailed(error); });
    subscriptions += events.displayFailed.Subscribe([this](const Sdk::AdError& error, const Sdk::AdInfo& adInfo) {
        FinishShow(AdCallbackResult::FromDisplayFailure(error, adInfo));
    });
    subscriptions += events.hidden.Subscribe([this](const Sdk::AdInfo&) { FinishShow(AdCallbackResult::Completed); });
}

bool ApplovinInterstitialProvider::IsReady() const {
    return sdk.IsReady(settings.InterstitialAdUnitId());
}

void ApplovinInterstitialProvider::LoadInterstitial() {
    sdk.Load(settings.InterstitialAdUnitId());
}

void ApplovinInterstitialProvider::ShowInterstitial(std::string_view newPlacement, AdCallback callback) {
    if (!IsReady()) {
        Report(callback, NotReadyResult());
        return;
    }
    // The new callback and placement are stored before Show, so an event raised during that call
    // finds them. The displaced caller is told last, since its callback may make a request.
    const AdCallback displaced = std::exchange(cachedCallback, std::move(callback));
    placement = newPlacement;
    sdk.Show(settings.InterstitialAdUnitId(), newPlacement);
    Report(displaced, AdCallbackResult::Busy);
}

AdCallbackResult ApplovinInterstitialProvider::NotReadyResult() const {
    // The count is nonzero from a failed load until the next success, and only then is there an
    // error code to pass on.
    return retryAttempt != 0 ? AdCallbackResult::FromLoadFailure(errorCode, AdFailureReason::NotReadyFailed)
                             : AdCallbackResult::NotReady;
}

void ApplovinInterstitialProvider::OnLoaded() {
    retryAttempt = 0;
    errorCode = 0;
}

void ApplovinInterstitialProvider::OnLoadFailed(const Sdk::AdError& error) {
    errorCode = error.code;
    retries.Start(Engine::After(RetryDelay(++retryAttempt), [this] { LoadInterstitial(); }));
}

void ApplovinInterstitialProvider::FinishShow(const AdCallbackResult& result) {
    // Cleared first: the callback may well ask for the next ad.
    placement.reset();
    // The exchange empties the slot before the callback runs, so a show requested from inside it
    // keeps its own callback.
    Report(std::exchange(cachedCallback, nullptr), result);
    LoadInterstitial();
}

} // namespace Tolva::Ads
