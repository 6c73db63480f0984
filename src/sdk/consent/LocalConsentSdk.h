#pragma once

#include "engine/runtime/Task.h"
#include "sdk/JsonLinesFile.h"
#include "sdk/consent/IConsentSdk.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Tolva::Engine {
class KeyValueStore;
class SettingsSection;
class World;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

/// The settings' "consent" section.
struct LocalConsentSettings {
    std::optional<std::string> region; ///< A country code such as "DE", in place of the locale's.
    double latency = 0.0;              ///< Seconds for the update.
    bool noConnection = false;
    bool formFailure = false;

    void Read(Engine::SettingsSection& section);
};

/// Asks players in the EEA, the UK and Switzerland once, with a form of its own, and notes it in consent.jsonl.
class LocalConsentSdk final : public IConsentSdk {
public:
    struct Device {
        std::string locale;
        /// Its MD5 is what a list of test devices holds; the journal's "update" lines show that.
        std::string uniqueIdentifier;
    };

    LocalConsentSdk(Engine::World& world, Engine::KeyValueStore& store, const std::filesystem::path& dataDirectory,
                    Device device, LocalConsentSettings settings);

    /// The local service raises no ad events.
    void SetRaiseAdEventsOnMainThread(bool) override {}
    void Update(const ConsentRequestParameters& parameters, Handler onCompleted) override;
    ConsentState State() const override;
    bool CanRequestAds() const override;
    void LoadAndShowConsentFormIfRequired(Handler onDismissed) override;
    void Reset() override;

private:
    Engine::Task<> FinishUpdate(bool isRegulated, Handler onCompleted);
    Engine::Task<> RunForm(Handler onDismissed);
    std::string Answer() const;
    void CallBack(Handler handler, std::optional<ConsentError> error);

    Engine::World& world;
    Engine::KeyValueStore& store;
    Device device;
    LocalConsentSettings settings;
    JsonLinesFile journal;
    std::optional<bool> isConsentNeeded; // Known once an update has succeeded.
    Engine::TaskScope tasks;
};

} // namespace Tolva::Sdk
