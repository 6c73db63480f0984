#pragma once

#include "engine/runtime/TimeSource.h"
#include "sdk/ServiceFaults.h"
#include "sdk/remoteconfig/IRemoteConfigSdk.h"

#include <map>
#include <optional>
#include <string>

namespace Tolva::Engine {
class Clock;
class HttpClient;
class KeyValueStore;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

struct RemoteConfigSettings {
    void Read(Engine::SettingsSection& section);

    /// Where a flat JSON object of key to value is: https://, file://, or http:// on this machine.
    std::string url;
    ServiceFaults faults;
};

/// Fetches the values from the configured URL, off the main thread. With no URL it activates nothing.
/// Within the minimum interval after a fetch that succeeded, twelve hours unless set, it does not ask again.
class LocalRemoteConfig final : public IRemoteConfigSdk {
public:
    LocalRemoteConfig(RemoteConfigSettings settings, Engine::HttpClient& http, Engine::KeyValueStore& store,
                      const Engine::Clock& clock);

    Engine::Task<> SetConfigSettings(ConfigSettings value) override;
    Engine::Task<> SetDefaults(const Engine::Json& values) override;
    ConfigValue GetValue(std::string_view key) const override;
    Engine::Task<bool> FetchAndActivate() override;
    Sdk::LastFetchStatus LastFetchStatus() const override { return lastFetchStatus; }

private:
    using Values = std::map<std::string, ConfigValue, std::less<>>;

    static Values ToValues(const Engine::Json& object);

    bool IsThrottled() const;
    Engine::Task<Values> Download();
    void Load();
    void Save();

    RemoteConfigSettings settings;
    Engine::HttpClient& http;
    Engine::KeyValueStore& store;
    const Engine::Clock& clock;
    ConfigSettings configSettings;
    Values defaults;
    Values activated;
    std::optional<Engine::UtcTime> fetchedAt;
    Sdk::LastFetchStatus lastFetchStatus = Sdk::LastFetchStatus::NoFetchYet;
    int fetchesStarted = 0;
    int newestActivated = 0;
};

} // namespace Tolva::Sdk
