#pragma once

#include "engine/runtime/JsonFwd.h"
#include "engine/runtime/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Sdk {

struct ConfigSettings {
    std::uint64_t minimumFetchIntervalInMilliseconds = 0;
    std::uint64_t fetchTimeoutInMilliseconds = 0; ///< 0 leaves the limit to the service.
};

enum class LastFetchStatus { NoFetchYet, Success, Failure };

std::string_view Name(LastFetchStatus status);

/// A remote value. Each is kept as text; a text that is not of the type asked for reads as absent.
class ConfigValue {
public:
    ConfigValue() = default;
    /// A JSON text stands for itself; anything else for its JSON.
    explicit ConfigValue(const Engine::Json& json);

    std::optional<std::int64_t> LongValue() const;
    /// Takes true, yes, on and 1, and their opposites, in any case.
    std::optional<bool> BooleanValue() const;
    std::optional<double> DoubleValue() const;
    const std::string& StringValue() const { return text; }

    bool operator==(const ConfigValue&) const = default;

private:
    std::string text;
};

/// The remote-configuration facility of the analytics service. Main thread only.
class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;

    /// They are kept across launches.
    virtual Engine::Task<> SetConfigSettings(ConfigSettings settings) = 0;
    /// Takes a flat object of key to value.
    virtual Engine::Task<> SetDefaults(const Engine::Json& defaults) = 0;
    /// The activated value, which outlasts a restart; else the default; else an empty text.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
    /// True when newly fetched values were activated. Throws when the fetch fails.
    virtual Engine::Task<bool> FetchAndActivate() = 0;
    virtual Sdk::LastFetchStatus LastFetchStatus() const = 0;
};

} // namespace Tolva::Sdk
