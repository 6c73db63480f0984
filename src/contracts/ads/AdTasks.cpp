/*
 * Turns the callback requests of the ads controller and the ads presenter into tasks that end with
 * the same AdCallbackResult. Each wrapper passes AsTask a lambda that starts one request, and
 * AsTask supplies the callback that completes the task. A failure or a dismissal therefore arrives
 * as a result to inspect, not as an exception.
 */
#include "contracts/ads/IAdsController.h"
#include "contracts/ads/IAdsPresenter.h"

#include <utility>

namespace Tolva::Ads {

namespace {

// A plain function, not a coroutine: the ad is requested at the call, not when the task is
// awaited. This is also why the wrappers may capture their arguments by reference.
template <typename Request>
Engine::Task<AdCallbackResult> AsTask(const Request& request) {
    const Engine::CompletionSource<AdCallbackResult> outcome;
    // The callback owns a copy of the source, because it can run long after this function has
    // returned. It can also run right here, before Wait.
    request([outcome](const AdCallbackResult& result) { outcome.SetResult(result); });
    return outcome.Wait();
}

} // namespace

Engine::Task<AdCallbackResult> IAdsControllerExtensions::ShowInterstitialAsync(IAdsController& controller,
                                                                               std::string_view placement) {
    // Ad::Interstitial makes the interstitial conditions apply, so the task can end as skipped.
    return AsTask([&](AdCallback done) { controller.ShowInterstitial(placement, Ad::Interstitial, std::move(done)); });
}

Engine::Task<AdCallbackResult> IAdsControllerExtensions::LoadAndShowRewardedAdAsync(IAdsController& controller,
                                                                                    std::string_view placement,
                                                                                    float timeout,
                                                                                    bool showInterIfRewardedFailed) {
    return AsTask([&](AdCallback done) {
        controller.LoadAndShowRewardedAd(placement, timeout, std::move(done), showInterIfRewardedFailed);
    });
}

Engine::Task<AdCallbackResult> AdsPresenterExtensions::ShowInterstitialAsync(IAdsPresenter& presenter,
                                                                             std::string_view placement) {
    return AsTask([&](AdCallback done) { presenter.ShowInterstitial(placement, std::move(done)); });
}

Engine::Task<AdCallbackResult> AdsPresenterExtensions::LoadAndShowRewardedAdAsync(IAdsPresenter& presenter,
                                                                                  std::string_view placement) {
    return AsTask([&](AdCallback done) { presenter.LoadAndShowRewardedAd(placement, std::move(done)); });
}

} // namespace Tolva::Ads
