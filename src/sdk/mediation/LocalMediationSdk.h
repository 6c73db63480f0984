/*
 * Joins one LocalAdNetwork and one DemoAdStage into a mediation service. The banner, interstitial
 * and rewarded formats are all constructed with this same pair, and callers fetch a format by its
 * accessor and then talk to it directly. Settings and the verbose flag live in the network, while
 * mute and the user id are kept here.
 */
#pragma once

#include "engine/runtime/Task.h"
#include "engine/scene/Handle.h"
#include "sdk/mediation/IMediationSdk.h"
#include "sdk/mediation/LocalAdUnits.h"
#include "sdk/mediation/LocalBannerAds.h"
#include "sdk/mediation/LocalFullscreenAds.h"
#include "sdk/mediation/views/DemoAdStage.h"
#include "sdk/mediation/views/MediationReport.h"

#include <filesystem>
#include <string>

namespace Tolva::Engine {
class AssetFiles;
class KeyValueStore;
class SceneObject;
class World;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

/// Serves demo ads from the game's own assets, and notes what it does in mediation.jsonl.
/// The consent flags are remembered across launches.
class LocalMediationSdk final : public IMediationSdk {
public:
    LocalMediationSdk(Engine::World& world, const Engine::AssetFiles& assets, Engine::KeyValueStore& store,
                      const std::filesystem::path& dataDirectory, LocalMediationSettings settings);

    /// A change holds from the next load or show on.
    LocalMediationSettings& Settings() { return network.settings; }
    // Const, so a caller can ask whether an ad is up or counting down, but cannot put one up or
    // take it down.
    const DemoAdStage& Stage() const { return stage; }
    /// What the debugger shows.
    MediationReport Report() const;

    bool IsTablet() const override;
    float AdaptiveBannerHeight() const override;

    const Engine::Event<const MediationConfiguration&>& Initialized() const override { return initialized; }
    // The key is accepted and dropped.
    void SetSdkKey(std::string_view) override {}
    void Initialize(std::span<const std::string> adUnitIds) override;

    IBannerAds& Banners() override { return banners; }
    IFullscreenAds& Interstitials() override { return interstitials; }
    IFullscreenAds& RewardedAds() override { return rewardedAds; }

    // Only stores the value; the call itself reaches neither the network nor the stage.
    void SetMuted(bool value) override { isMuted = value; }
    void SetHasUserConsent(bool value) override;
    void SetDoNotSell(bool value) override;
    void SetUserId(std::string_view id) override;

    bool IsVerboseLoggingEnabled() const override { return network.isVerbose; }
    void SetVerboseLogging(bool value) override { network.isVerbose = value; }
    void ShowMediationDebugger() override;

private:
    void SetFlag(std::string_view name, bool value);
    std::string DescribeFlag(std::string_view name) const;

    Engine::World& world;
    Engine::KeyValueStore& store;
    LocalAdNetwork network;
    DemoAdStage stage;
    // The formats must stay below network and stage: members are built in the order of
    // declaration, and these initialisers use both.
    LocalBannerAds banners{network, stage};
    LocalFullscreenAds interstitials{LocalFullscreenAds::Kind::Interstitial, network, stage};
    LocalFullscreenAds rewardedAds{LocalFullscreenAds::Kind::Rewarded, network, stage};
    bool isMuted = false;
    std::string userId;
    Engine::Handle<Engine::SceneObject> debugger;
    Engine::Event<const MediationConfiguration&> initialized;
    // Declared last and so destroyed first, while the members that a task might use still exist.
    Engine::TaskScope tasks;
};

} // namespace Tolva::Sdk
