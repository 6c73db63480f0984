/*
 * Puts two journals behind one consent flag, which lives in the key-value store and not in a
 * field.
 */
#pragma once

#include "sdk/JsonLinesFile.h"
#include "sdk/ServiceFaults.h"
#include "sdk/analytics/IAnalyticsSdk.h"

#include <filesystem>

namespace Tolva::Engine {
class KeyValueStore;
}

namespace Tolva::Sdk {

/// Appends events to analytics.jsonl and user properties to user_properties.jsonl, unless consent was denied.
class LocalAnalytics final : public IAnalyticsSdk {
public:
    LocalAnalytics(const std::filesystem::path& dataDirectory, Engine::KeyValueStore& store,
                   Engine::WorkerPool& workers, const ServiceFaults& faults = {});

    Engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override;
    void SetAnalyticsStorageConsent(bool granted) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    // Reads the store at each call, so there is no cached copy to keep in step with
    // SetAnalyticsStorageConsent.
    bool HasConsent() const;

    // Borrowed, so it must outlive this object.
    Engine::KeyValueStore& store;
    ServiceFaults faults;
    JsonLinesFile events;
    JsonLinesFile userProperties;
};

} // namespace Tolva::Sdk
