#pragma once

#include "engine/runtime/Math.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Handle.h"
#include "sdk/mediation/views/DemoAd.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Tolva::Engine {
class AssetFiles;
class World;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

class BannerAdView;
class FullscreenAdView;

/// Puts the ads of tunables/demo-ads.json on screen, each kind in turn from a random start.
class DemoAdStage {
public:
    DemoAdStage(Engine::World& world, const Engine::AssetFiles& assets);

    void ShowBanner(Engine::Color background);
    void HideBanner();
    bool IsBannerUp() const { return static_cast<bool>(banner); }

    /// Both finish when the player has closed the ad, and tell whether a reward was earned.
    Engine::Task<bool> ShowInterstitial() { return ShowFullscreen(std::nullopt); }
    Engine::Task<bool> ShowRewardedAd() { return ShowFullscreen(rewardSeconds); }
    bool IsFullscreenAdUp() const { return static_cast<bool>(fullscreen); }
    /// A rewarded ad is up, and closing it now would forfeit the reward.
    bool IsCountingDown() const;

private:
    struct Rotation {
        struct Entry {
            std::string picture;
            std::string strings; ///< The keys' common beginning.
            std::vector<std::string> exhibits;
        };

        std::vector<Entry> entries;
        std::size_t next = 0;
    };

    DemoAd Next(Rotation& rotation);
    Engine::Task<bool> ShowFullscreen(std::optional<float> secondsToReward);

    Engine::World& world;
    const Engine::AssetFiles& assets;
    float rewardSeconds = 0.0f;
    Rotation banners;
    Rotation cards;
    Engine::Handle<BannerAdView> banner;
    Engine::Handle<FullscreenAdView> fullscreen;
};

} // namespace Tolva::Sdk
