#pragma once

#include "engine/runtime/Cancellation.h"
#include "engine/runtime/SerialQueue.h"
#include "remoteconfig/orvane/IRemoteConfig.h"
#include "remoteconfig/orvane/RemoteConfigPersistence.h"

#include <limits>
#include <locale>
#include <memory>
#include <optional>
#include <string>

namespace Tolva::Engine {
class KeyValueStore;
}

namespace Tolva::Backend {
class OrvaneCore;
}

namespace Tolva::RemoteConfig {

/// Fetches the backend's values, caches the last good answer on disk, and updates on a return from the background.
///
/// A lookup takes the fetched value if it is of the type asked for, else the default, else logs and gives zero.
/// A text that holds JSON is no record here. Lookups are in RemoteConfigLookups.cpp.
class RemoteConfig final : public IRemoteConfig, public IRemoteConfigInfo {
public:
    static constexpr std::string_view REMOTE_CONFIG_APP_VERSION_KEY = "remote_config_app_version_key";

    struct Configuration {
        std::uint64_t schemaVersion = 0;
        /// A file that holds a list of {"key", "value"}.
        std::optional<std::string> defaults;
        /// Whether cached values of another schema version are dropped.
        bool deleteRemoteConfigIfMigrationNeeded = true;
    };

    /// Starts from the cache files, when they can be read. Throws when the core has no storage directory.
    static std::unique_ptr<RemoteConfig> Instantiate(Backend::OrvaneCore& core, Engine::KeyValueStore& store,
                                                     const Configuration& configuration);
    /// Skips the elements without a text "key" or a "value". Throws for anything but a list of objects, or null.
    static ValueMap ParseResponse(const Engine::Json& list);

    RemoteConfig(Backend::OrvaneCore& core, Engine::KeyValueStore& store);

    void SetDefaults(const std::string& fileName);
    void SetDefaults(ValueMap values);
    bool IsPossibleUpdateAtThisTime() const;
    void CancelFetch();
    void HandleEmergency(const std::exception&) { ActivateEmergency(); }
    void NotifyConfigChanged() { remoteConfigChanged.Raise(); }

    const IRemoteConfigInfo& Info() const override { return *this; }
    const Tolva::RemoteConfig::Settings& Settings() const override { return settings; }
    void Initialize() override;
    void UpdateSettings(Tolva::RemoteConfig::Settings value) override { settings = std::move(value); }
    Engine::Task<> ForceFetch() override { return Update({.notify = true, .force = true}); }
    Engine::Task<> Fetch() override { return Update({.notify = true, .force = false}); }
    const Engine::Event<>& RemoteConfigChanged() const override { return remoteConfigChanged; }

    FetchStatus LastFetchStatus() const override { return meta.lastFetchStatus; }
    std::int64_t LastFetchTime() const override { return meta.lastFetchTime; }
    Source CurrentSource() const override { return meta.source; }
    std::uint64_t SchemaVersion() const override { return meta.schemaVersion; }
    bool IsEmergencyStateActive() const override { return meta.isEmergencyStateActive; }

    /// Saturates.
    int Item(RemoteConfigKeyInt key) const override;
    std::int64_t Item(RemoteConfigKeyLong key) const override;
    bool Item(RemoteConfigKeyBool key) const override;
    float Item(RemoteConfigKeyFloat key) const override;
    double Item(RemoteConfigKeyDouble key) const override;
    std::string Item(RemoteConfigKeyString key) const override;
    ValueList Item(RemoteConfigKeyList key) const override;
    ValueMap Item(RemoteConfigKeyDictionary key) const override;

private:
    struct UpdateOptions {
        bool notify; ///< Raise the event even when there are no new values.
        bool force;  ///< Ignore the settings' timing.
    };

    void ReadRecord(std::string_view key, const RecordReader& read) const override;
    void ReadNested(std::string_view key, std::string_view type, const RecordReader& read) const;
    /// Offers each map's value for the key until one is taken, and logs when none is.
    void Lookup(std::string_view key, std::string_view type,
                const std::function<bool(const Engine::Json&)>& take) const;
    /// The first of the values for the key that `convert` can read, or else T's default.
    template <typename T>
    T Lookup(std::string_view key, std::string_view type,
             const std::function<std::optional<T>(const Engine::Json&)>& convert) const;
    /// A number, a boolean, or a text that holds a number in the device's format.
    double Number(std::string_view key, std::string_view type) const;

    void Configure(const Configuration& configuration);
    void ResetFetchDateOnVersionChange();
    void Validate() const;
    void OnApplicationFocused();
    Engine::Task<> Update(UpdateOptions options);
    Engine::Task<> RunUpdate(bool notify, Engine::CompletionSource<> finished);
    /// Throws only when a listener does, on being told of a failure.
    Engine::Task<> FetchAndActivate(bool notify);
    Engine::Task<ValueMap> FetchConfig(Engine::CancellationToken cancellation);
    void ActivateFetched(ValueMap values);
    void ActivateEmergency();
    /// Writes the meta file on a worker thread, after the data file if there are values for it.
    void StoreInBackground(std::optional<ValueMap> values);

    Backend::OrvaneCore& core;
    Engine::KeyValueStore& store;
    const Backend::Platform& platform;
    std::locale numberFormat; ///< The device's.
    RemoteConfigPersistence persistence;
    Engine::SerialQueue writes;
    Meta meta;
    Tolva::RemoteConfig::Settings settings;
    ValueMap sourceData;
    ValueMap defaultData;
    float lastUpdateTime = std::numeric_limits<float>::lowest();
    int runningUpdates = 0;
    Engine::CancellationSource cancellationTokenSource;
    Engine::Event<> remoteConfigChanged;
    Engine::Subscription applicationFocused;
    Engine::TaskScope tasks;
};

} // namespace Tolva::RemoteConfig
