/*
 * Plays out the showing of interstitials and rewarded ads on the demo stage. `Show` takes the
 * loaded ad, then starts one of two coroutines: `Present`, which waits until the viewer is done,
 * or `FailToPresent`. Both wait a frame before they raise an event, so listeners never run inside
 * the call to `Show`.
 */
#include "sdk/mediation/LocalFullscreenAds.h"

#include "engine/runtime/Json.h"
#include "engine/runtime/Waits.h"
#include "sdk/mediation/views/DemoAdStage.h"

#include <utility>

namespace Tolva::Sdk {

LocalFullscreenAds::LocalFullscreenAds(Kind kind, LocalAdNetwork& network, DemoAdStage& stage)
    : kind(kind), network(network), stage(stage), units(kind == Kind::Rewarded ? "rewarded" : "interstitial", network) {
}

void LocalFullscreenAds::SetLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::string value) {
    units.SetExtra(adUnitId, key, std::move(value));
}

bool LocalFullscreenAds::IsReady(std::string_view adUnitId) const {
    // Looks the unit up without `Get`, which would create it and make it appear in the debugger's
    // report.
    const auto found = units.All().find(adUnitId);
    return found != units.All().end() && found->second.ad;
}

void LocalFullscreenAds::Show(std::string_view adUnitId, std::string_view placement) {
    const std::string id(adUnitId);
    // The ad is taken before any check, so a show that fails uses it up too and the game must load
    // again.
    const std::optional<AdInfo> loaded = std::exchange(units.Get(id).ad, std::nullopt);
    AdInfo ad = loaded.value_or(AdInfo{});
    ad.placement = placement;
    if (!loaded) {
        tasks.Start(FailToPresent(id, ad, {AdErrorCodes::NOT_READY, "No ad is loaded."}));
    } else if (stage.IsFullscreenAdUp()) {
        tasks.Start(FailToPresent(id, ad, {AdErrorCodes::UNSPECIFIED, "Another ad is on screen.", ad.waterfall}));
    } else if (network.settings.displayFailure) {
        tasks.Start(FailToPresent(id, ad, {AdErrorCodes::UNSPECIFIED, "The ad could not be drawn.", ad.waterfall}));
    } else {
        tasks.Start(Present(id, ad));
    }
}

Engine::Task<> LocalFullscreenAds::Present(std::string adUnitId, AdInfo ad) {
    LocalAdUnits::Unit& unit = units.Get(adUnitId);
    unit.isShowing = true;
    auto watching = kind == Kind::Rewarded ? stage.ShowRewardedAd() : stage.ShowInterstitial();
    // The stage has already been asked for the ad; only the impression and its events wait for the
    // next frame.
    co_await Engine::NextFrame();
    units.CountImpression(adUnitId, ad);

    const bool isRewarded = co_await watching;
    unit.isShowing = false;
    units.Note("hidden", adUnitId, {{"rewarded", isRewarded}});
    // The reward goes out before `hidden`, as `AdEvents` promises its listeners.
    if (isRewarded) {
        units.Events().rewardReceived.RaiseGuarded({"reward", 1});
    }
    units.Events().hidden.RaiseGuarded(ad);
}

// Takes its arguments by value, because it resumes after `Show` has returned and its locals are
// gone.
Engine::Task<> LocalFullscreenAds::FailToPresent(std::string adUnitId, AdInfo ad, AdError error) {
    co_await Engine::NextFrame();
    units.Get(adUnitId).lastError = error;
    units.Note("display_failed", adUnitId, {{"code", error.code}});
    units.Events().displayFailed.RaiseGuarded(error, ad);
}

} // namespace Tolva::Sdk
