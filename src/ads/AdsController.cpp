/*
 * Puts banners, interstitials and rewarded ads through one provider, and passes the outcome to
 * listeners, session counters and the caller. Initialize comes first: once the provider is up, it
 * starts the preloader and, with isAutoLoadAd, the loads. An interstitial goes to the provider as
 * soon as its checks pass, while a rewarded ad is first loaded by a task, then shown or replaced
 * by an interstitial. The callbacks given to the provider hold this, so the controller has to be
 * alive when they run.
 */
#include "ads/AdsController.h"

#include "ads/AdsDebug.h"
#include "engine/runtime/ErrorLog.h"
#include "engine/runtime/Waits.h"

#include <fmt/format.h>

#include <utility>

namespace Tolva::Ads {

namespace {

// Without a factory a preloader that is a NoopAdsPreloader stands in, so the calls on adsPreloader
// need no check for null.
std::unique_ptr<IAdsPreloader> CreatePreloader(const IAdsPreloaderFactory* factory) {
    return factory != nullptr ? factory->CreateProvider() : std::make_unique<NoopAdsPreloader>();
}

} // namespace

AdsController::AdsController(const Parts& parts)
    : isAutoLoadAd(parts.isAutoLoadAd), disableAdTypes(parts.disableAdTypes),
      adsProvider(parts.providerFactory.CreateProvider()), adsPreloader(CreatePreloader(parts.preloaderFactory)),
      adsInterConditions(parts.conditions), sessionValues(parts.sessionValues) {}

void AdsController::SetIsAdsEnabled(bool value) {
    isAdsEnabled = value;
    if (!value && isBannerEnabled) {
        HideBanner();
    }
}

// Disabling ads stops only the formats whose bits are set in disableAdTypes; the others are still
// shown. While ads are enabled the mask has no effect.
bool AdsController::IsSwitchedOff(DisableAdTypes format) const {
    return !isAdsEnabled && (static_cast<int>(disableAdTypes) & static_cast<int>(format)) != 0;
}

void AdsController::OpenDebugMenu() {
    AdsDebug::Log("open debug menu");
    adsProvider->OpenDebugMenu();
}

// Start-up

void AdsController::Initialize(std::function<void(bool)> callback) {
    AdsDebug::Log("start initialisation");
    // The caller hears the status before the preloader starts and before isInitialized changes, so
    // code in the callback still sees the earlier value.
    adsProvider->Initialize([this, callback = std::move(callback)](bool status) {
        if (callback) {
            callback(status);
        }
        if (status) {
            AdsDebug::Log("provider initialized");
            adsPreloader->Initialize(nullptr);
            if (isAutoLoadAd) {
                StartLoads(true);
            }
        } else {
            AdsDebug::LogError("provider not initialized");
        }
        isInitialized = status;
    });
}

void AdsController::StartLoads(bool withBanner) {
    adsInterConditions.Configure();
    // Set as the loads are handed over, not when an interstitial has arrived. Until then
    // OnRewardedLoadEnded does not fall back on one.
    isInterstitialPreloaded = true;
    adsPreloader->PreloadInterstitial([this] {
        AdsDebug::Log("load interstitial");
        adsProvider->LoadInterstitial();
    });
    adsPreloader->PreloadRewardedAd([this] {
        AdsDebug::Log("load rewarded");
        adsProvider->LoadRewardedAd(nullptr);
    });
    if (withBanner) {
        adsPreloader->PreloadBanner([this] { CreateBanner(); });
    }
}

// Banner

void AdsController::CreateBanner() {
    AdsDebug::Log("load banner");
    adsProvider->LoadBanner();
    // In this order, so that the banner's mere existence does not put it up.
    isBannerCreated.SetValue(true);
    bannerVisibility = isBannerEnabled.Changed().Subscribe([this] { UpdateBannerVisibility(); });
}

// Shows the banner again under the last placement that ShowBanner accepted, which is empty if
// there was none.
void AdsController::UpdateBannerVisibility() {
    if (isBannerEnabled) {
        ShowBanner(bannerPlacement);
    } else {
        HideBanner();
    }
}

void AdsController::ShowBanner(std::string_view placement) {
    if (IsSwitchedOff(DisableAdTypes::Banner)) {
        return;
    }
    // The view may point into bannerPlacement itself, as it does from UpdateBannerVisibility, so a
    // separate string is built before the old one is replaced.
    bannerPlacement = std::string(placement);
    AdsDebug::Log("show banner, placement=" + (bannerPlacement.empty() ? "null" : bannerPlacement));
    adsProvider->ShowBanner(bannerPlacement);
}

void AdsController::HideBanner() {
    AdsDebug::Log("hide banner");
    adsProvider->HideBanner();
}

// Interstitials

bool AdsController::IsInterstitialReady() const {
    const bool isReady = adsProvider->IsInterstitialReady();
    AdsDebug::Log(fmt::format("is interstitial ready={}", isReady));
    return isReady;
}

// When the format is switched off the caller gets Completed and can carry on as if the ad had been
// shown, but no event is raised and nothing is counted. Past that check interstitialWillShow is
// raised even if the show is then refused as Busy or Skipped.
void AdsController::ShowInterstitial(std::string_view placement, Ad placementType, AdCallback callback) {
    if (IsSwitchedOff(DisableAdTypes::Interstitial)) {
        Report(callback, AdCallbackResult::Completed);
        return;
    }
    interstitialWillShow.Raise(placement);
    if (monetizationAreaHandling.IsInArea()) {
        OnInterstitialShown(placement, placementType, AdCallbackResult::Busy, callback);
        AdsDebug::Log(fmt::format("can't show intersitial while in monetization area, placement={}", placement));
        return;
    }
    sessionValues.InterstitialTriggered(placement);
    // Conditions bind only Ad::Interstitial; other types pass. The trigger is counted just above,
    // so a show that is skipped here has still been counted as triggered.
    if (placementType == Ad::Interstitial && !adsInterConditions.IsMet()) {
        OnInterstitialShown(placement, placementType, AdCallbackResult::Skipped, callback);
        AdsDebug::Log(fmt::format("skip interstitial show, conditions are not met, placement={}", placement));
        return;
    }
    AdsDebug::Log(fmt::format("show interstitial, placement={}", placement));
    showMonetizationArea.Activate();
    // The callback owns a copy of the placement, because the caller's view may be gone by the time
    // the ad closes.
    adsProvider->ShowInterstitial(placement, [this, placement = std::string(placement), placementType,
                                              callback = std::move(callback)](const AdCallbackResult& result) {
        showMonetizationArea.Deactivate();
        OnInterstitialShown(placement, placementType, result, callback);
    });
}

// Ends an interstitial however it went. Success is counted under the type it was asked for, a
// failure raises interstitialDidFail, and a skipped one raises neither event. The caller's
// callback comes last in each case.
void AdsController::OnInterstitialShown(std::string_view placement, Ad placementType, const AdCallbackResult& result,
                                        const AdCallback& callback) {
    if (result.success) {
        if (placementType == Ad::Interstitial) {
            sessionValues.InterstitialShown(placement);
        } else if (placementType == Ad::Rewarded) {
            sessionValues.RewardedAdShown(placement);
        }
        interstitialDidShow.Raise(placement);
    } else if (!result.IsSkipped()) {
        interstitialDidFail.Raise(placement, result);
    }
    Report(callback, result);
}

// Rewarded ads

bool AdsController::IsRewardedAdReady() const {
    const bool isReady = adsProvider->IsRewardedAdReady();
    AdsDebug::Log(fmt::format("is rewarded ready={}", isReady));
    return isReady;
}

void AdsController::LoadAndShowRewardedAd(std::string_view placement, float timeout, AdCallback callback,
                                          bool showInterIfRewardedFailed) {
    if (IsSwitchedOff(DisableAdTypes::Rewarded)) {
        Report(callback, AdCallbackResult::Completed);
    } else if (isRewardProcessing) {
        OnRewardedDidFail(placement, AdCallbackResult::Busy, callback);
    } else {
        // The request owns its strings and callback, since the task can outlast this call and the
        // view that it was given.
        RewardedRequest request{std::string(placement), timeout, std::move(callback), showInterIfRewardedFailed};
        tasks.Start(ProcessRewarded(std::move(request)));
    }
}

// Takes one request from load to show. The flag is up during the load and while the show is being
// started, so a listener that asks for another rewarded ad in that time gets Busy. It does not
// wait for the provider's answer to the show.
Engine::Task<> AdsController::ProcessRewarded(RewardedRequest request) {
    // The listeners and the caller are guarded: one that throws must not leave every later request Busy.
    isRewardProcessing = true;
    rewardLoadingAction.RaiseGuarded(true);
    auto load = LoadRewardedAd(request.timeout);
    const AdCallbackResult loadResult = co_await load;
    Engine::Guarded([&] { OnRewardedLoadEnded(request, loadResult); });
    rewardLoadingAction.RaiseGuarded(false);
    isRewardProcessing = false;
}

// A ready ad succeeds whatever the timeout. Otherwise 0 fails at once with NotReady, 5 waits up to
// the limit and ends in a Timeout failure, and -1 waits for as long as the provider takes.
Engine::Task<AdCallbackResult> AdsController::LoadRewardedAd(float timeout) {
    if (IsSwitchedOff(DisableAdTypes::Rewarded) || adsProvider->IsRewardedAdReady()) {
        co_return AdCallbackResult::Completed;
    }
    if (timeout == 0.0f) {
        co_return AdCallbackResult::NotReady;
    }
    AdsDebug::Log("load rewarded");
    auto load = LoadRewardedAdAsync();
    if (timeout > 0.0f) {
        load = Engine::WithTimeLimit(std::move(load), timeout);
    }
    try {
        co_return co_await load;
    } catch (const Engine::TimedOut&) {
        adsProvider->StopLoadingRewardedAd();
    }
    co_return AdCallbackResult::FromFailure(AdFailure::Timeout);
}

// Not a coroutine itself: the provider starts loading at the call, before the result is awaited or
// a time limit is put on it. The callback holds its own copy of outcome, so the provider may
// answer after this has returned.
Engine::Task<AdCallbackResult> AdsController::LoadRewardedAdAsync() {
    const Engine::CompletionSource<AdCallbackResult> outcome;
    adsProvider->LoadRewardedAd([outcome](const AdCallbackResult& result) { outcome.SetResult(result); });
    return outcome.Wait();
}

void AdsController::OnRewardedLoadEnded(const RewardedRequest& request, const AdCallbackResult& loadResult) {
    if (loadResult.success) {
        ShowRewardedAd(request.placement, request.callback);
    } else if (isInterstitialPreloaded && request.showInterIfRewardedFailed) {
        // The player asked for this ad, so none of an interstitial's conditions apply.
        adsProvider->ShowInterstitial(request.placement, [this, request](const AdCallbackResult& result) {
            // Passed as Ad::Rewarded, so that a success is counted as a rewarded ad although an
            // interstitial was shown.
            OnInterstitialShown(request.placement, Ad::Rewarded, result, request.callback);
        });
    } else {
        OnRewardedDidFail(request.placement, loadResult, request.callback);
    }
}

void AdsController::ShowRewardedAd(const std::string& placement, const AdCallback& callback) {
    // Asked again because ads may have been switched off while the load was awaited. It also ends
    // the requests that LoadRewardedAd let through as Completed for the same reason.
    if (IsSwitchedOff(DisableAdTypes::Rewarded)) {
        Report(callback, AdCallbackResult::Completed);
        return;
    }
    rewardedWillShow.Raise(placement);
    if (monetizationAreaHandling.IsInArea()) {
        OnRewardedDidFail(placement, AdCallbackResult::Busy, callback);
        AdsDebug::Log("can't show rewarded while in monetization area, placement=" + placement);
        return;
    }
    AdsDebug::Log("show rewarded, placement=" + placement);
    showMonetizationArea.Activate();
    adsProvider->ShowRewardedAd(placement, [this, placement, callback](const AdCallbackResult& result) {
        // The area is left before the outcome is passed on, so listeners and the caller's callback
        // run after it has been deactivated.
        showMonetizationArea.Deactivate();
        // An ad that the player dismissed was still on screen, so it goes to rewardedDidShow and
        // not to rewardedDidFail. Only a success is counted there, and listeners must look at the
        // result to tell the two apart.
        if (result.success || result.IsDismissed()) {
            OnRewardedDidShow(placement, result, callback);
        } else {
            OnRewardedDidFail(placement, result, callback);
        }
    });
}

void AdsController::OnRewardedDidShow(std::string_view placement, const AdCallbackResult& result,
                                      const AdCallback& callback) {
    if (result.success) {
        sessionValues.RewardedAdShown(placement);
    }
    rewardedDidShow.Raise(placement, result);
    Report(callback, result);
}

void AdsController::OnRewardedDidFail(std::string_view placement, const AdCallbackResult& result,
                                      const AdCallback& callback) {
    rewardedDidFail.Raise(placement, result);
    Report(callback, result);
}

} // namespace Tolva::Ads
