/*
 * Keeps the values in force, the defaults, and a meta record of where the values came from and how
 * fetching went. Instantiate restores them from the cache. An update runs through RunUpdate and
 * FetchAndActivate to FetchConfig; its result replaces the values, is stored in the background and
 * is announced. A newer fetch cancels the older one, and a failed request leaves the values alone
 * but sets the emergency state. Updates need a configured backend and fail with std::logic_error
 * without one.
 */
#include "remoteconfig/orvane/RemoteConfig.h"

#include "backend/OrvaneCore.h"
#include "core/logging/DevLog.h"
#include "device/native/NativeUtilities.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/ISystem.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/NumberCulture.h"
#include "remoteconfig/orvane/RemoteConfigRequest.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace Tolva::RemoteConfig {
namespace {

namespace DevLog = Core::DevLog;
using Core::LogCategory;

using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::chrono::sys_days FILE_TIME_EPOCH = std::chrono::year(1601) / 1 / 1;

// One second is 10,000,000 units, and the start of 1970 comes out as 116,444,736,000,000,000.
std::int64_t ToFileTime(Engine::UtcTime time) {
    return FileTicks(time - FILE_TIME_EPOCH).count();
}

Engine::UtcTime FromFileTime(std::int64_t ticks) {
    // Cut to whole microseconds: 15 units, or 1.5 microseconds, become 1.
    return FILE_TIME_EPOCH + std::chrono::duration_cast<std::chrono::microseconds>(FileTicks(ticks));
}

// A failed write costs only the stored copy, since the values in memory stay in use, so it is
// logged and goes no further.
void LogFailureOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& error) {
        DevLog::Error(LogCategory::RemoteConfig, fmt::format("failed to store {0}", error.what()));
    }
}

} // namespace

std::unique_ptr<RemoteConfig> RemoteConfig::Instantiate(Backend::OrvaneCore& core, Engine::KeyValueStore& store,
                                                        const Configuration& configuration) {
    auto engine = std::make_unique<RemoteConfig>(core, store);
    Meta& meta = engine->meta;
    meta.schemaVersion = configuration.schemaVersion;
    if (std::optional<RemoteConfigPersistence::Cache> cache = engine->persistence.Load()) {
        meta = cache->meta;
        if (configuration.deleteRemoteConfigIfMigrationNeeded && meta.schemaVersion != configuration.schemaVersion) {
            // This drops the cached values after a schema change: the test below no longer takes
            // them, and SetDefaults puts the defaults in force instead. It also lets a once-a-day
            // update through at once.
            meta.source = Source::Default;
            meta.schemaVersion = configuration.schemaVersion;
        }
        if (meta.source == Source::Remote) {
            engine->sourceData = std::move(cache->values);
        }
    }
    // Comes after the cache is restored, because SetDefaults looks at meta.source to decide
    // whether the defaults go into force.
    engine->Configure(configuration);
    return engine;
}

// Reads both the defaults file and the backend's answer. A null list gives an empty map, and
// anything else that is not an array throws. Elements that are not objects, have no string key or
// have a null value are skipped. A repeated key keeps its last value: "a" with 1 and later "a"
// with 2 gives 2.
ValueMap RemoteConfig::ParseResponse(const Engine::Json& list) {
    ValueMap values;
    if (list.is_null()) {
        return values;
    }
    for (const Engine::Json& element : list.get_ref<const Engine::Json::array_t&>()) {
        if (!element.is_object()) {
            continue;
        }
        const Engine::Json key = element.value("key", Engine::Json());
        Engine::Json value = element.value("value", Engine::Json());
        if (key.is_string() && !value.is_null()) {
            values.insert_or_assign(key.get<std::string>(), std::move(value));
        }
    }
    return values;
}

RemoteConfig::RemoteConfig(Backend::OrvaneCore& core, Engine::KeyValueStore& store)
    : core(core), store(store), platform(core.Networking().GetPlatform()),
      numberFormat(Engine::NumberCulture(platform.system.Facts().locale).Locale()),
      persistence(core.StorageDirectory(), core.Options().server), writes(platform.runtime.Workers()) {}

void RemoteConfig::SetDefaults(const std::string& fileName) {
    try {
        // Parsing finishes before anything is assigned, so a file that cannot be read leaves the
        // earlier defaults in place.
        SetDefaults(ParseResponse(Engine::ParseJson(platform.native.AssetsFileContent(fileName))));
    } catch (const std::exception& error) {
        DevLog::Error(LogCategory::RemoteConfig,
                      fmt::format("defaults remote config values cannot be loaded {0}", error.what()));
    }
}

void RemoteConfig::SetDefaults(ValueMap values) {
    defaultData = std::move(values);
    // Remote values already in force are not displaced by defaults.
    if (meta.source == Source::Default) {
        sourceData = defaultData;
    }
}

bool RemoteConfig::IsPossibleUpdateAtThisTime() const {
    const Engine::Clock& clock = platform.runtime.GetClock();
    if (!settings.isUpdateOncePerDay) {
        const auto now = static_cast<float>(clock.Time(Engine::TimeKind::Real));
        // With an interval of 1800 and the last update at 100, the next may start from 1900.
        return now - lastUpdateTime >= static_cast<float>(settings.minimumFetchIntervalInSeconds);
    }
    // The day counts as used only after a successful remote fetch. A failure sets the fetch time
    // to 0, so another try is allowed on the same day.
    if (meta.lastFetchTime == 0 || meta.lastFetchStatus != FetchStatus::Success || meta.source != Source::Remote) {
        return true;
    }
    using std::chrono::days;
    // Compares local calendar days, not elapsed hours: after a fetch at 23:50, another may run at
    // 00:10.
    return floor<days>(clock.ToLocal(FromFileTime(meta.lastFetchTime))) != floor<days>(clock.LocalNow());
}

void RemoteConfig::CancelFetch() {
    std::exchange(cancellationTokenSource, {}).Cancel();
}

void RemoteConfig::Initialize() {
    // Checked here as well as in Update, so that the caller gets the exception directly and not
    // inside a background task.
    Validate();
    tasks.Start(Fetch());
}

void RemoteConfig::Configure(const Configuration& configuration) {
    applicationFocused = core.ApplicationFocused().Subscribe([this] { OnApplicationFocused(); });
    if (configuration.defaults) {
        SetDefaults(*configuration.defaults);
    }
    ResetFetchDateOnVersionChange();
}

// Despite the name, the fetch time is written back as it is.
void RemoteConfig::ResetFetchDateOnVersionChange() {
    if (store.GetString(REMOTE_CONFIG_APP_VERSION_KEY) != platform.application.version) {
        store.SetString(REMOTE_CONFIG_APP_VERSION_KEY, platform.application.version);
        store.Flush();
        LogFailureOf([this] { persistence.StoreRemoteConfigMeta(meta); });
    }
}

void RemoteConfig::Validate() const {
    if (!core.Networking().IsConfigured()) {
        const std::string problem = "OrvaneNetworking should be initialized before Remote Config";
        DevLog::Error(LogCategory::RemoteConfig, problem);
        throw std::logic_error(problem);
    }
}

void RemoteConfig::OnApplicationFocused() {
    // An update started while another runs would cancel it, so regaining focus starts none until
    // the count is back to 0. ForceFetch and Fetch are not held back by this.
    if (core.IsConfigured() && settings.isAutoUpdateEnabled && IsPossibleUpdateAtThisTime() && runningUpdates == 0) {
        // With notify off, a failed request raises no event, but new values are still announced.
        tasks.Start(Update({.notify = false, .force = false}));
    }
}

Engine::Task<> RemoteConfig::Update(UpdateOptions options) {
    Validate();
    if (!options.force && !IsPossibleUpdateAtThisTime()) {
        if (options.notify) {
            NotifyConfigChanged();
        }
        co_return;
    }
    // The update is the engine's own: it runs to its end even if the caller stops waiting.
    const Engine::CompletionSource<> finished;
    tasks.Start(RunUpdate(options.notify, finished));
    auto waiting = finished.Wait();
    co_await waiting;
}

Engine::Task<> RemoteConfig::RunUpdate(bool notify, Engine::CompletionSource<> finished) {
    ++runningUpdates;
    DevLog::Debug(LogCategory::RemoteConfig, "start updating");
    std::exception_ptr listenerFailure;
    // FetchAndActivate handles failed requests itself, so what mainly arrives here is a listener's
    // exception. It has to be caught: otherwise the count would stay up, blocking updates on
    // focus, and the Update that waits on the completion source would not resume.
    try {
        auto updating = FetchAndActivate(notify);
        co_await updating;
    } catch (...) {
        listenerFailure = std::current_exception();
    }
    DevLog::Debug(LogCategory::RemoteConfig, "finish updating");
    --runningUpdates;
    if (listenerFailure) {
        finished.SetException(listenerFailure);
    } else {
        finished.SetResult();
    }
}

Engine::Task<> RemoteConfig::FetchAndActivate(bool notify) {
    // Also kept as a local, because a newer fetch replaces the member while this one must go on
    // watching its own token.
    const Engine::CancellationSource own;
    std::exchange(cancellationTokenSource, own).Cancel();
    try {
        auto fetching = Engine::WithCancellation(FetchConfig(own.Token()), own.Token());
        ValueMap values = co_await fetching;
        // The values are in force before the event goes out, so listeners already read the new
        // ones.
        ActivateFetched(std::move(values));
        NotifyConfigChanged(); // Values that a listener fails on count as a failed fetch.
    } catch (const Engine::OperationCanceled& error) {
        // Handled apart from failures, so that being replaced by a newer fetch does not set the
        // emergency state or raise an event.
        DevLog::Debug(LogCategory::RemoteConfig, fmt::format("fetch cancelled {0}", error.what()));
    } catch (const std::exception& error) {
        ActivateEmergency();
        DevLog::Error(LogCategory::RemoteConfig, fmt::format("can't fetch remote config {0}", error.what()));
        if (notify) {
            NotifyConfigChanged();
        }
    }
}

Engine::Task<ValueMap> RemoteConfig::FetchConfig(Engine::CancellationToken cancellation) {
    Backend::OrvaneNetworking& networking = core.Networking();
    auto request = RemoteConfigRequest::GetConfig(networking, core.Options().server, settings.customParameters);
    auto asking = networking.Request<Engine::Json>(std::move(request), Backend::RequestOptions::None, cancellation);
    Engine::Json list = co_await asking;
    // The list moves into the task and the engine is not captured, so the worker shares no state
    // with it.
    auto parsing = Engine::RunOnWorker([list = std::move(list)] { return ParseResponse(list); });
    co_return co_await parsing;
}

void RemoteConfig::ActivateFetched(ValueMap values) {
    const Engine::Clock& clock = platform.runtime.GetClock();
    meta.lastFetchTime = ToFileTime(clock.UtcNow());
    meta.isEmergencyStateActive = false;
    meta.lastFetchStatus = FetchStatus::Success;
    meta.source = Source::Remote;
    // Copied, since the same values move into the background write below.
    sourceData = values;
    // Serves the minimum interval and stays in memory, while lastFetchTime serves the once-a-day
    // rule and is stored with the meta record.
    lastUpdateTime = static_cast<float>(clock.Time(Engine::TimeKind::Real));
    StoreInBackground(std::move(values));
}

void RemoteConfig::ActivateEmergency() {
    meta.isEmergencyStateActive = true;
    // Clears the way for another try on the same day. The values and their source are left alone,
    // and only the meta record is written.
    meta.lastFetchTime = 0;
    StoreInBackground(std::nullopt);
}

void RemoteConfig::StoreInBackground(std::optional<ValueMap> values) {
    // The task takes copies of the meta record and the persistence object, so a later change in
    // the engine does not reach a write under way.
    writes.Run([files = persistence, snapshot = meta, values = std::move(values)] {
        LogFailureOf([&] {
            // Values go first: if storing them throws, the meta record is not written either and
            // does not announce values that were not saved.
            if (values) {
                files.StoreRemoteConfig(*values);
            }
            files.StoreRemoteConfigMeta(snapshot);
        });
    });
}

} // namespace Tolva::RemoteConfig
