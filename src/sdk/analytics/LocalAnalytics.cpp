/*
 * Turns analytics calls into JSON lines, events in one file and user properties in another. Both
 * ask for the stored consent at the moment of the call, so a new answer counts from the next call
 * on. What arrives while consent is denied is dropped, not held back.
 */
#include "sdk/analytics/LocalAnalytics.h"

#include "engine/runtime/Json.h"
#include "engine/storage/KeyValueStore.h"

#include <utility>

namespace Tolva::Sdk {
namespace {

constexpr std::string_view CONSENT_KEY = "sdk.analytics.consent";

} // namespace

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataDirectory, Engine::KeyValueStore& store,
                               Engine::WorkerPool& workers, const ServiceFaults& faults)
    : store(store), faults(faults), events(dataDirectory / "analytics.jsonl", workers),
      userProperties(dataDirectory / "user_properties.jsonl", workers) {}

Engine::Task<DependencyStatus> LocalAnalytics::CheckAndFixDependencies() {
    const DependencyStatus status = faults.fails ? DependencyStatus::Unavailable : DependencyStatus::Available;
    auto answer = faults.WaitForAnswer();
    co_await answer;
    co_return status;
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    if (!HasConsent()) {
        return;
    }
    Engine::Json params = Engine::Json::object();
    for (const EventParameter& parameter : parameters) {
        // The visitor is generic, so a number stays a number in the JSON and a nullptr_t becomes
        // null. Of two parameters with the same name, the last one wins.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    events.Append({{"name", name}, {"params", std::move(params)}});
}

void LocalAnalytics::SetAnalyticsStorageConsent(bool granted) {
    store.SetInt(CONSENT_KEY, granted ? 1 : 0);
    store.Flush();
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (HasConsent()) {
        userProperties.Append({{"name", name}, {"value", value}});
    }
}

bool LocalAnalytics::HasConsent() const {
    // The default of 1 means that nobody has answered yet, which counts as consent.
    return store.GetInt(CONSENT_KEY, 1) != 0;
}

} // namespace Tolva::Sdk
