/*
 * Brings up the backend's remote configuration in a fixed order: the backend is configured, then
 * the engine is made, listened to and initialized. Initialize throws while the backend is not
 * configured, so the order has to stay.
 */
#include "remoteconfig/orvane/OrvaneRemoteConfig.h"

#include "backend/OrvaneCore.h"
#include "core/logging/DevLog.h"
#include "engine/assets/AssetFiles.h"

#include <fmt/format.h>

namespace Tolva::RemoteConfig {

OrvaneRemoteConfig::OrvaneRemoteConfig(Backend::OrvaneCore& core, Engine::KeyValueStore& store,
                                       const Engine::AssetFiles& assets)
    : core(core), store(store), configuration{.defaults = (assets.Root() / DEFAULT_REMOTE_CONFIG_FILENAME).string()} {}

Engine::Task<> OrvaneRemoteConfig::Configure() {
    auto configuring = core.Configure();
    co_await configuring;
    // Subscribed before Initialize, so that the change raised by the first fetch is heard.
    changed = Shared().RemoteConfigChanged().Subscribe([this] { OnRemoteConfigChanged(); });
    Shared().Initialize();
}

RemoteConfig& OrvaneRemoteConfig::Shared() {
    // Building the engine reads the cache and can write to the store, so it waits until someone
    // asks for it.
    if (!engine) {
        engine = RemoteConfig::Instantiate(core, store, configuration);
    }
    return *engine;
}

void OrvaneRemoteConfig::OnRemoteConfigChanged() {
    const char* const source = Shared().CurrentSource() == Source::Remote ? "Remote" : "Default";
    Core::DevLog::Info(Core::LogCategory::RemoteConfig, fmt::format("config changed {0}", source));
}

} // namespace Tolva::RemoteConfig
