/*
 * Keeps one banner on the stage whenever it is both wanted and loaded. Create, show, hide and a
 * finished load can come in any order, because `Refresh` compares the wanted state with the
 * current one and acts only on a change.
 */
#include "sdk/mediation/LocalBannerAds.h"

#include "engine/runtime/Waits.h"
#include "sdk/mediation/views/DemoAdStage.h"

#include <utility>

namespace Tolva::Sdk {

namespace {

constexpr double RETRY_SECONDS = 30.0;

} // namespace

LocalBannerAds::LocalBannerAds(LocalAdNetwork& network, DemoAdStage& stage) : stage(stage), units("banner", network) {
    subscriptions += units.Events().loaded.Subscribe([this](const AdInfo&) { Refresh(); });
    subscriptions += units.Events().loadFailed.Subscribe([this](const AdError&) {
        // The id is set by now, since the first load starts in `Create` after it is stored.
        tasks.Start(Engine::After(RETRY_SECONDS, [this] { units.Load(createdUnitId.value()); }));
    });
}

void LocalBannerAds::SetLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::string value) {
    units.SetExtra(adUnitId, key, std::move(value));
}

void LocalBannerAds::Create(std::string_view adUnitId) {
    if (!createdUnitId) {
        createdUnitId = adUnitId;
        units.Load(adUnitId);
    }
}

void LocalBannerAds::Show(std::string_view) {
    isWanted = true;
    Refresh();
}

void LocalBannerAds::Hide(std::string_view) {
    isWanted = false;
    Refresh();
}

void LocalBannerAds::Refresh() {
    if (!createdUnitId) {
        return;
    }
    LocalAdUnits::Unit& unit = units.Get(*createdUnitId);
    // The ad is not used up, so hiding and showing again reuses it and counts another impression.
    const bool isUp = isWanted && unit.ad;
    if (std::exchange(unit.isShowing, isUp) == isUp) {
        return;
    }
    if (!isUp) {
        stage.HideBanner();
        return;
    }
    stage.ShowBanner(background);
    AdInfo ad = *unit.ad;
    ad.placement = placement;
    // Put off so that `displayed` is not raised inside the caller's `Show`.
    tasks.Start(Engine::After(0, [this, id = *createdUnitId, ad] { units.CountImpression(id, ad); }));
}

} // namespace Tolva::Sdk
