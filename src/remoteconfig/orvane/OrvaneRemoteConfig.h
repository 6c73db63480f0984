#pragma once

#include "remoteconfig/orvane/RemoteConfig.h"

#include <memory>

namespace Tolva::Engine {
class AssetFiles;
}

namespace Tolva::RemoteConfig {

/// Switches the backend's remote configuration on, and owns its engine. Until Configure it touches nothing.
///
/// It cannot run beside the live service, since each configures the backend. The defaults file that it names is
/// the live service's flat object: rewrite that as a list of {"key", "value"} when changing over.
class OrvaneRemoteConfig {
public:
    static constexpr std::string_view DEFAULT_REMOTE_CONFIG_FILENAME = "Config/default_config.android.json";

    OrvaneRemoteConfig(Backend::OrvaneCore& core, Engine::KeyValueStore& store, const Engine::AssetFiles& assets);

    Engine::Task<> Configure();
    /// The engine, made at the first call.
    RemoteConfig& Shared();

private:
    void OnRemoteConfigChanged();

    Backend::OrvaneCore& core;
    Engine::KeyValueStore& store;
    RemoteConfig::Configuration configuration;
    std::unique_ptr<RemoteConfig> engine;
    Engine::Subscription changed;
};

} // namespace Tolva::RemoteConfig
