#pragma once

#include "backend/http/NetworkRequest.h"
#include "contracts/remoteconfig/IRemoteConfigValues.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"

#include <cstdint>
#include <vector>

namespace Tolva::RemoteConfig {

enum class FetchStatus { NoFetchYet = 0, Success = 1, Failure = 2 };
enum class Source { Default = 0, Remote = 1 };

/// When the engine updates by itself, and what it asks for.
struct Settings {
    static Settings Default() { return {}; }

    bool isAutoUpdateEnabled = true;
    /// At most one update on each local day; otherwise the minimum interval holds.
    bool isUpdateOncePerDay = true;
    /// Conditions that the backend may answer differently for, sent in this order.
    std::vector<Backend::Parameter> customParameters;
    std::uint64_t minimumFetchIntervalInSeconds = 1800;
};

class IRemoteConfigInfo {
public:
    virtual ~IRemoteConfigInfo() = default;

    virtual FetchStatus LastFetchStatus() const = 0;
    /// In units of 100 ns since the start of 1601, UTC; 0 for none.
    virtual std::int64_t LastFetchTime() const = 0;
    virtual Source CurrentSource() const = 0;
    virtual std::uint64_t SchemaVersion() const = 0;
    /// True from a failed fetch until the next that succeeds.
    virtual bool IsEmergencyStateActive() const = 0;
};

/// Remote values from our own backend.
class IRemoteConfig : public IRemoteConfigValues {
public:
    virtual const IRemoteConfigInfo& Info() const = 0;
    virtual const Tolva::RemoteConfig::Settings& Settings() const = 0;
    /// Starts a Fetch. Like it, this fails with std::logic_error while the backend client is not configured.
    virtual void Initialize() = 0;
    virtual void UpdateSettings(Tolva::RemoteConfig::Settings value) = 0;
    /// Both raise RemoteConfigChanged whether or not they got new values, unless a later fetch cancels them.
    virtual Engine::Task<> ForceFetch() = 0;
    /// Asks the backend only if the settings allow it now.
    virtual Engine::Task<> Fetch() = 0;
    virtual const Engine::Event<>& RemoteConfigChanged() const = 0;
};

} // namespace Tolva::RemoteConfig
