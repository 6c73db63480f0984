/*
 * Journals attribution calls, and plays a session that ends in callbacks on worker threads. Start
 * runs OpenSession, which waits out the latency, makes sure that there is a device id, writes the
 * session line and then reports success. The Track methods write at once, whether or not a session
 * has opened. The id is shared with other threads, so it is read and written under adidMutex.
 */
#include "sdk/attribution/LocalAttribution.h"

#include "engine/platform/Crypto.h"
#include "engine/platform/SettingsSection.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/WorkerPool.h"
#include "engine/storage/KeyValueStore.h"

#include <utility>

namespace Tolva::Sdk {
namespace {

constexpr std::string_view ADID_KEY = "sdk.attribution.adid";
constexpr std::size_t ADID_BYTES = 16;

// A missing text becomes JSON null, which keeps it apart from an empty one.
Engine::Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Engine::Json(*text) : Engine::Json();
}

Engine::Json ToObject(const CallbackParameters& parameters) {
    Engine::Json object = Engine::Json::object();
    for (const auto& [name, text] : parameters) {
        object[name] = TextOrNull(text);
    }
    return object;
}

} // namespace

void AttributionSettings::Read(Engine::SettingsSection& section) {
    section.Read("app_token", appToken);
    faults.Read(section);
}

LocalAttribution::LocalAttribution(const std::filesystem::path& dataDirectory, Engine::KeyValueStore& store,
                                   Engine::WorkerPool& workers, const ServiceFaults& faults)
    : store(store), workers(workers), faults(faults), file(dataDirectory / "attribution.jsonl", workers),
      adid(store.GetString(ADID_KEY)) {}

// The body runs before the members are destroyed, so the id and its mutex are still there for the
// callbacks it waits for.
LocalAttribution::~LocalAttribution() {
    workers.WaitUntilIdle(); // A callback under way may still ask for the id.
}

std::string LocalAttribution::Adid() const {
    const std::scoped_lock lock(adidMutex);
    return adid;
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    file.Append({{"type", "event"}, {"token", event.token}, {"params", ToObject(event.callbackParameters)}});
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    file.Append({
        {"type", "ad_revenue"},
        {"source", revenue.source},
        {"revenue", revenue.revenue},
        {"currency", revenue.currency},
        {"network", revenue.network},
        {"ad_unit", TextOrNull(revenue.adUnit)},
        {"placement", TextOrNull(revenue.placement)},
        {"params", ToObject(revenue.callbackParameters)},
    });
}

void LocalAttribution::TrackMeasurementConsent(bool hasConsent) {
    file.Append({{"type", "measurement_consent"}, {"enabled", hasConsent}});
}

void LocalAttribution::TrackThirdPartySharing(bool isEnabled) {
    file.Append({{"type", "third_party_sharing"}, {"enabled", isEnabled}});
}

Engine::Task<> LocalAttribution::OpenSession(AttributionConfig config) {
    auto answer = faults.WaitForAnswer();
    co_await answer;
    // A failing service writes no session line, assigns no id and calls neither callback.
    if (faults.fails) {
        co_return;
    }
    // Empty only when the store held no id at construction and no earlier session has assigned
    // one. A later launch therefore skips attributionChanged.
    if (Adid().empty()) {
        AssignAdid();
        CallBack(std::move(config.attributionChanged));
    }
    const char* const environment = config.environment == AttributionEnvironment::Production ? "production" : "sandbox";
    file.Append({{"type", "session"}, {"environment", environment}, {"adid", Adid()}});
    CallBack(std::move(config.sessionSucceeded));
}

// The 16 random bytes become 32 hex digits. The id is stored and flushed before it is published,
// so no other thread sees one that the store has not been given. The lock covers the assignment
// alone, so that Adid never waits for the store.
void LocalAttribution::AssignAdid() {
    const std::string id = Engine::ToHex(Engine::SecureRandomBytes(ADID_BYTES));
    store.SetString(ADID_KEY, id);
    store.Flush();
    const std::scoped_lock lock(adidMutex);
    adid = id;
}

// An empty callback is skipped, since calling an empty std::function throws.
void LocalAttribution::CallBack(std::function<void()> callback) {
    if (callback) {
        workers.Run(std::move(callback));
    }
}

} // namespace Tolva::Sdk
