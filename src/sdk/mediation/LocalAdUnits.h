#pragma once

#include "engine/runtime/Task.h"
#include "sdk/JsonLinesFile.h"
#include "sdk/mediation/IMediationSdk.h"
#include "sdk/mediation/LocalMediationSettings.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Sdk {

/// What the formats of the local mediation service share.
struct LocalAdNetwork {
    LocalMediationSettings settings;
    JsonLinesFile journal;
    bool isStarted = false;
    bool isVerbose = false;

    /// Writes a line of the journal, and of the console when verbose.
    void Note(const Engine::Json& line);
};

/// The units of one format: it loads their ads from a network that is always the demo one, and keeps their counts.
class LocalAdUnits {
public:
    struct Unit {
        std::optional<AdInfo> ad;
        std::optional<AdError> lastError;
        bool isLoading = false;
        bool isShowing = false;
        int loads = 0;
        int impressions = 0;
    };

    using Units = std::map<std::string, Unit, std::less<>>;

    LocalAdUnits(std::string format, LocalAdNetwork& network) : format(std::move(format)), network(network) {}

    const std::string& Format() const { return format; }
    AdEvents& Events() { return events; }
    const AdEvents& Events() const { return events; }
    /// Those that have been asked for anything. A unit stays at its address.
    const Units& All() const { return units; }
    Unit& Get(std::string_view adUnitId) { return units[std::string(adUnitId)]; }

    /// Any thread may call.
    void SetExtra(std::string_view adUnitId, std::string_view key, std::string value);
    /// Joins a load that is under way.
    void Load(std::string_view adUnitId);
    /// Raises `displayed` and `revenuePaid`.
    void CountImpression(std::string_view adUnitId, const AdInfo& ad);
    void Note(std::string_view event, std::string_view adUnitId, const Engine::Json& details);

private:
    using Extras = std::map<std::string, std::string>;

    Extras TakeExtras(const std::string& adUnitId);
    void FinishLoad(const std::string& adUnitId);
    std::optional<AdError> LoadError() const;

    std::string format;
    LocalAdNetwork& network;
    AdEvents events;
    Units units;
    std::mutex extrasMutex;
    std::map<std::string, Extras> extras;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Sdk
