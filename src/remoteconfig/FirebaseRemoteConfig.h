#pragma once

#include "contracts/remoteconfig/IRemoteConfigService.h"
#include "engine/runtime/Task.h"
#include "sdk/remoteconfig/IRemoteConfigSdk.h"

#include <optional>
#include <string_view>

namespace Tolva::Engine {
class AssetFiles;
class Lifecycle;
} // namespace Tolva::Engine

namespace Tolva::Sdk {
class IAnalyticsSdk;
}

namespace Tolva::Core {
class AppVersionMigration;
}

namespace Tolva::Device {
class NativeUtilities;
}

namespace Tolva::Backend {
class OrvaneCore;
}

namespace Tolva::RemoteConfig {

/// The live remote configuration: the SDK's values over the defaults file. It fetches at start-up and on every return
/// from the background.
///
/// A remote value that cannot be read, or that the game could not be played with, gives way to the file's.
class FirebaseRemoteConfig final : public IRemoteConfigService {
public:
    static constexpr std::string_view DEFAULT_REMOTE_CONFIG_FILENAME = "Config/default_config.android.json";

    struct Services {
        Sdk::IRemoteConfigSdk& sdk;
        Sdk::IAnalyticsSdk& analytics;
        Backend::OrvaneCore& backend;
        const Core::AppVersionMigration& appVersionMigration;
        const Device::NativeUtilities& native;
        const Engine::AssetFiles& assets;
        const Engine::Lifecycle& lifecycle;
    };

    explicit FirebaseRemoteConfig(const Services& services);

    /// Also configures the backend. When that fails the rest is still done, and then the failure is thrown.
    Engine::Task<> Configure();
    /// Starts a fetch, and returns at once.
    void Fetch() { tasks.Start(FetchAndActivate()); }

    const Engine::Event<>& RemoteConfigChanged() const override { return remoteConfigChanged; }
    /// The low 32 bits of the value.
    int Item(RemoteConfigKeyInt key) const override;
    std::int64_t Item(RemoteConfigKeyLong key) const override;
    bool Item(RemoteConfigKeyBool key) const override;
    float Item(RemoteConfigKeyFloat key) const override;
    double Item(RemoteConfigKeyDouble key) const override;
    std::string Item(RemoteConfigKeyString key) const override;
    /// These two are not implemented, and throw std::logic_error.
    ValueList Item(RemoteConfigKeyList key) const override;
    ValueMap Item(RemoteConfigKeyDictionary key) const override;

private:
    void ReadRecord(std::string_view key, const RecordReader& read) const override;

    Engine::Json LoadDefaults() const;
    Engine::Task<> ConfigureBackend();
    Engine::Task<> FetchAndActivate();
    void OnRemoteConfigChanged();

    Sdk::ConfigValue GetDefaultValue(std::string_view key) const;
    template <typename T>
    T Convert(std::string_view key, std::optional<T> (Sdk::ConfigValue::*convert)() const) const;
    int DefaultInt(RemoteConfigKeyInt key) const;
    bool IsPlayable(RemoteConfigKeyInt key, int value) const;

    Services services;
    bool isConfigured = false;
    std::map<std::string, Sdk::ConfigValue, std::less<>> defaults;
    Engine::Event<> remoteConfigChanged;
    Engine::Subscription pauseChanged;
    Engine::TaskScope tasks;
};

} // namespace Tolva::RemoteConfig
