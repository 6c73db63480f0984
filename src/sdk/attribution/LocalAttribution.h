#pragma once

#include "engine/runtime/Task.h"
#include "sdk/JsonLinesFile.h"
#include "sdk/ServiceFaults.h"
#include "sdk/attribution/IAttributionSdk.h"

#include <filesystem>
#include <mutex>

namespace Tolva::Engine {
class KeyValueStore;
}

namespace Tolva::Sdk {

struct AttributionSettings {
    void Read(Engine::SettingsSection& section);

    /// A secret. The local service needs none.
    std::string appToken;
    /// A failing service never gets its session, and so no device id.
    ServiceFaults faults;
};

/// Gives the install a random device id at its first session, and appends what it is told to attribution.jsonl.
/// It calls back on a worker thread.
class LocalAttribution final : public IAttributionSdk {
public:
    LocalAttribution(const std::filesystem::path& dataDirectory, Engine::KeyValueStore& store,
                     Engine::WorkerPool& workers, const ServiceFaults& faults = {});
    ~LocalAttribution() override;

    void Start(AttributionConfig config) override { tasks.Start(OpenSession(std::move(config))); }
    std::string Adid() const override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void TrackMeasurementConsent(bool hasConsent) override;
    void TrackThirdPartySharing(bool isEnabled) override;

private:
    Engine::Task<> OpenSession(AttributionConfig config);
    void AssignAdid();
    void CallBack(std::function<void()> callback);

    Engine::KeyValueStore& store;
    Engine::WorkerPool& workers;
    ServiceFaults faults;
    JsonLinesFile file;
    mutable std::mutex adidMutex;
    std::string adid;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Sdk
