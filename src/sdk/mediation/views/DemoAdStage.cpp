/*
 * Reads the demo ads into two rotations, banners and cards, and turns the next entry of one into a
 * view whenever an ad is shown. A handle to each view tells whether that ad is still up. The
 * fullscreen path hands back the view's own task, so its result comes from the player's closing of
 * the ad.
 */
#include "sdk/mediation/views/DemoAdStage.h"

#include "engine/assets/AssetFiles.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "sdk/mediation/views/BannerAdView.h"
#include "sdk/mediation/views/FullscreenAdView.h"

namespace Tolva::Sdk {

DemoAdStage::DemoAdStage(Engine::World& world, const Engine::AssetFiles& assets) : world(world), assets(assets) {
    const Engine::Json config = assets.ReadJson("tunables/demo-ads.json");
    Engine::Random random = world.GetRuntime().Seeds().NewRandom();
    const auto read = [&](const char* key, Rotation& rotation) {
        for (const Engine::Json& entry : config.at(key)) {
            rotation.entries.push_back(
                {entry.at("picture"), entry.at("strings"), entry.value("exhibits", std::vector<std::string>())});
        }
        // Each rotation gets its own random start, so that launches need not open with the same
        // ad.
        rotation.next = static_cast<std::size_t>(random.Range(0, static_cast<int>(rotation.entries.size())));
    };
    read("banners", banners);
    read("cards", cards);
    config.at("rewardSeconds").get_to(rewardSeconds);
}

DemoAd DemoAdStage::Next(Rotation& rotation) {
    // The counter only grows and the remainder wraps it: with three entries, a start at 2 gives
    // entry 2, then 3 % 3 = 0, then 1. The size is the divisor, so a rotation needs at least one
    // entry.
    const Rotation::Entry& entry = rotation.entries[rotation.next++ % rotation.entries.size()];
    DemoAd ad{Engine::Sprite::Load(assets.PathOf(entry.picture)), entry.strings + ".headline", entry.strings + ".text"};
    for (const std::string& exhibit : entry.exhibits) {
        ad.exhibits.push_back(Engine::Sprite::Load(assets.PathOf(exhibit)));
    }
    return ad;
}

void DemoAdStage::ShowBanner(Engine::Color background) {
    // Takes the old banner down first, since the handle below can follow only one.
    HideBanner();
    banner = BannerAdView::Instantiate(world, Next(banners), background);
}

void DemoAdStage::HideBanner() {
    if (banner) {
        banner->Object().Destroy();
    }
}

Engine::Task<bool> DemoAdStage::ShowFullscreen(std::optional<float> secondsToReward) {
    fullscreen = FullscreenAdView::Instantiate(world, Next(cards), secondsToReward);
    return fullscreen->WaitForClose();
}

bool DemoAdStage::IsCountingDown() const {
    // The handle is checked first, because it is empty until the first fullscreen ad.
    return fullscreen && fullscreen->IsCountingDown();
}

} // namespace Tolva::Sdk
