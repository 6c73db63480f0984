/*
 * Simulates the loading of ads for one format, with a delay and with failures taken from the
 * settings. `Load` marks the unit, writes a journal line and starts a timer; `FinishLoad` then
 * settles the result and raises `loaded` or `loadFailed`. The banner and fullscreen classes build
 * on this and report each display through `CountImpression`. Local extras are the one part guarded
 * by a mutex.
 */
#include "sdk/mediation/LocalAdUnits.h"

#include "engine/runtime/ErrorLog.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Waits.h"

#include <cmath>
#include <utility>

namespace Tolva::Sdk {

namespace {

constexpr const char* NETWORK_NAME = "Demo";

Waterfall DemoWaterfall(const std::string& format, double seconds) {
    // Seconds become whole milliseconds, given to both the waterfall and its single network entry:
    // 1.5 gives 1500.
    const std::int64_t millis = std::llround(seconds * 1000);
    return {"demo_" + format, "control", millis, {{NETWORK_NAME, millis}}};
}

} // namespace

void LocalAdNetwork::Note(const Engine::Json& line) {
    journal.Append(line);
    if (isVerbose) {
        Engine::ErrorLog::Message("mediation: " + Engine::ToText(line));
    }
}

void LocalAdUnits::Note(std::string_view event, std::string_view adUnitId, const Engine::Json& details) {
    Engine::Json line{{"event", event}, {"format", format}, {"unit", adUnitId}};
    // A key in `details` replaces one of the same name set above.
    line.update(details);
    network.Note(line);
}

void LocalAdUnits::SetExtra(std::string_view adUnitId, std::string_view key, std::string value) {
    const std::scoped_lock lock(extrasMutex);
    extras[std::string(adUnitId)][std::string(key)] = std::move(value);
}

LocalAdUnits::Extras LocalAdUnits::TakeExtras(const std::string& adUnitId) {
    const std::scoped_lock lock(extrasMutex);
    // Leaves an empty set behind, so extras serve one load and are not repeated by the next.
    return std::exchange(extras[adUnitId], {});
}

void LocalAdUnits::Load(std::string_view adUnitId) {
    Unit& unit = Get(adUnitId);
    // A second call during a load returns before the extras are taken, so those set meanwhile wait
    // for the next load.
    if (std::exchange(unit.isLoading, true)) {
        return;
    }
    ++unit.loads;
    const std::string id(adUnitId);
    Note("load", id, {{"extras", TakeExtras(id)}});
    tasks.Start(Engine::After(
        network.settings.latency, [this, id] { FinishLoad(id); }, Engine::TimeKind::Real));
}

void LocalAdUnits::FinishLoad(const std::string& adUnitId) {
    Unit& unit = Get(adUnitId);
    unit.isLoading = false;
    // A unit that still holds an ad loads without error whatever the settings say, and the new ad
    // replaces the old one.
    unit.lastError = unit.ad ? std::nullopt : LoadError();
    // Listeners get copies, because they may use the unit's own up.
    if (const std::optional<AdError> error = unit.lastError) {
        Note("load_failed", adUnitId, {{"code", error->code}});
        events.loadFailed.RaiseGuarded(*error);
        return;
    }
    const AdInfo ad{.networkName = NETWORK_NAME,
                    .revenue = network.settings.revenue,
                    .waterfall = DemoWaterfall(format, network.settings.latency)};
    unit.ad = ad;
    events.loaded.RaiseGuarded(ad);
}

// The first cause that applies wins: not started, then no connection, then no fill. Only the last
// carries a waterfall, since only there was a network asked.
std::optional<AdError> LocalAdUnits::LoadError() const {
    if (!network.isStarted) {
        return AdError{AdErrorCodes::UNSPECIFIED, "The service has not started."};
    }
    if (network.settings.noConnection) {
        return AdError{AdErrorCodes::NO_NETWORK, "No connection."};
    }
    if (network.settings.noFill) {
        return AdError{AdErrorCodes::NO_FILL, "No network had an ad.", DemoWaterfall(format, network.settings.latency)};
    }
    return std::nullopt;
}

void LocalAdUnits::CountImpression(std::string_view adUnitId, const AdInfo& ad) {
    ++Get(adUnitId).impressions;
    Note("impression", adUnitId, {{"placement", ad.placement.value_or("")}, {"revenue", ad.revenue}});
    events.displayed.RaiseGuarded(ad);
    events.revenuePaid.RaiseGuarded(ad);
}

} // namespace Tolva::Sdk
