/*
 * Serves configuration values from a JSON object behind a URL and keeps the activated ones in the
 * key-value store. The constructor loads the kept state; FetchAndActivate checks the interval,
 * downloads, parses on a worker, then swaps the values in and saves them. Lookups try the
 * activated values before the defaults, which are held in memory only and so must be set again on
 * each launch. Overlapping fetches are numbered as they start, so that a slow early one cannot
 * replace the result of a later one.
 */
#include "sdk/remoteconfig/LocalRemoteConfig.h"

#include "engine/net/HttpClient.h"
#include "engine/platform/SettingsSection.h"
#include "engine/runtime/ErrorLog.h"
#include "engine/runtime/IsoTime.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Waits.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace Tolva::Sdk {
namespace {

constexpr std::string_view STATE_KEY = "sdk.remote_config.state";
constexpr std::uint64_t DEFAULT_INTERVAL_MILLISECONDS = std::uint64_t{12} * 60 * 60 * 1000;
constexpr std::uint64_t DEFAULT_TIMEOUT_MILLISECONDS = 60'000;
constexpr std::string_view FILE_SCHEME = "file://";

bool IsUsable(const std::string& url) {
    try {
        // A file URL is accepted by its prefix alone and does not go through Uri; whether the file
        // exists shows only at the fetch.
        return url.starts_with(FILE_SCHEME) || Engine::Uri(url).IsSecureHttp();
    } catch (const std::invalid_argument&) {
        return false;
    }
}

Engine::Task<std::string> ReadFile(std::string_view url) {
    const std::filesystem::path path = Engine::Unescape(url.substr(FILE_SCHEME.size()));
    // The path is captured by value, since the worker may still run when this call has returned
    // and the view is gone.
    return Engine::RunOnWorker([path] {
        // Checked before reading, so that a file over the limit is not loaded into memory first.
        if (std::filesystem::file_size(path) > Engine::HttpClient::MAX_REPLY_BYTES) {
            throw std::runtime_error("the remote configuration is too large");
        }
        return Engine::ReadFile(path);
    });
}

Engine::Task<std::string> Get(Engine::HttpClient& http, std::string url) {
    auto sending = http.Send(Engine::HttpRequest::Get(Engine::Uri(url)));
    Engine::HttpReply reply = co_await sending;
    if (!reply.text) {
        throw std::runtime_error("the server gave no usable reply");
    }
    // Integer division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and throws.
    if (reply.statusCode / 100 != 2) {
        throw std::runtime_error(fmt::format("the server answered with status {}", reply.statusCode));
    }
    co_return std::move(*reply.text);
}

Engine::Task<std::string> ReadText(Engine::HttpClient& http, const std::string& url) {
    return url.starts_with(FILE_SCHEME) ? ReadFile(url) : Get(http, url);
}

} // namespace

void RemoteConfigSettings::Read(Engine::SettingsSection& section) {
    section.Read("url", url);
    if (!url.empty() && !IsUsable(url)) {
        section.Reject("url", "must be an https:// or file:// URL, or http:// on this machine");
    }
    faults.Read(section);
}

LocalRemoteConfig::LocalRemoteConfig(RemoteConfigSettings settings, Engine::HttpClient& http,
                                     Engine::KeyValueStore& store, const Engine::Clock& clock)
    : settings(std::move(settings)), http(http), store(store),
      clock(clock), configSettings{.minimumFetchIntervalInMilliseconds = DEFAULT_INTERVAL_MILLISECONDS} {
    Load();
}

Engine::Task<> LocalRemoteConfig::SetConfigSettings(ConfigSettings value) {
    configSettings = value;
    Save();
    return Engine::NextFrame();
}

Engine::Task<> LocalRemoteConfig::SetDefaults(const Engine::Json& values) {
    // This replaces the whole set, so a key missing from the new object is gone. ToValues throws
    // before the assignment, which leaves the old defaults in place.
    defaults = ToValues(values);
    return Engine::NextFrame();
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
    for (const Values* values : {&activated, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) {
            return found->second;
        }
    }
    return {};
}

Engine::Task<bool> LocalRemoteConfig::FetchAndActivate() {
    if (settings.url.empty() || IsThrottled()) {
        co_return false;
    }
    const int fetch = ++fetchesStarted;
    std::uint64_t limit = configSettings.fetchTimeoutInMilliseconds;
    if (limit == 0) {
        limit = DEFAULT_TIMEOUT_MILLISECONDS;
    }
    Values fetched;
    try {
        auto download = Engine::WithTimeLimit(Download(), static_cast<double>(limit) / 1000.0);
        fetched = co_await download;
    } catch (const std::exception& error) {
        lastFetchStatus = Sdk::LastFetchStatus::Failure;
        Engine::ErrorLog::Warning(fmt::format("cannot fetch the remote configuration: {}", error.what()));
        // The active values and fetchedAt are untouched, so a failed fetch does not hold back the
        // next attempt.
        throw;
    }
    // If fetch 2 is activated first, newestActivated is 2, and fetch 1 stops here when it ends. If
    // fetch 1 ends first, both are activated in turn.
    if (fetch < newestActivated) {
        co_return false; // Overtaken: its values may be older than the active ones.
    }
    newestActivated = fetch;
    lastFetchStatus = Sdk::LastFetchStatus::Success;
    fetchedAt = clock.UtcNow();
    // Compared before the move, which guts fetched. Unchanged values still renew fetchedAt, and
    // with it the interval, though the result is false.
    const bool isNew = fetched != activated;
    activated = std::move(fetched);
    Save();
    co_return isNew;
}

LocalRemoteConfig::Values LocalRemoteConfig::ToValues(const Engine::Json& object) {
    if (!object.is_object()) {
        throw std::invalid_argument("the values are not a JSON object");
    }
    Values values;
    for (const auto& [key, value] : object.items()) {
        // A null is left out, so that GetValue falls through to the default instead of finding the
        // text "null".
        if (!value.is_null()) {
            values.emplace(key, value);
        }
    }
    return values;
}

bool LocalRemoteConfig::IsThrottled() const {
    if (!fetchedAt) {
        return false;
    }
    const auto age = std::chrono::floor<std::chrono::milliseconds>(clock.UtcNow() - *fetchedAt).count();
    // A clock that was set back gives a negative age, which must not throttle, or fetching could
    // stall until the clock caught up. With the default interval an age of 43,199,999 ms is
    // throttled and 43,200,000 is not. cmp_less compares the signed age with the unsigned interval
    // by value.
    return age >= 0 && std::cmp_less(age, configSettings.minimumFetchIntervalInMilliseconds);
}

Engine::Task<LocalRemoteConfig::Values> LocalRemoteConfig::Download() {
    auto reading = ReadText(http, settings.url);
    std::string text = co_await reading;
    auto parsing = Engine::RunOnWorker([text = std::move(text)] { return ToValues(Engine::ParseJson(text)); });
    Values values = co_await parsing;
    // The configured wait and failure come after the real download and parse, so an error from
    // those is thrown first.
    auto answer = settings.faults.WaitForAnswer();
    co_await answer;
    if (settings.faults.fails) {
        throw std::runtime_error("the service is set to fail");
    }
    co_return values;
}

void LocalRemoteConfig::Load() {
    if (!store.HasKey(STATE_KEY)) {
        return;
    }
    try {
        const Engine::Json state = Engine::ParseJson(store.GetString(STATE_KEY));
        // Assigned before the numbers are checked: if one of those is refused, the loaded values
        // stay, the settings keep their defaults and fetchedAt stays empty.
        activated = ToValues(state.at("values"));
        // Converting would take a number of any kind, however far out of range.
        using Whole = const Engine::Json::number_unsigned_t&;
        configSettings = {state.at("interval").get_ref<Whole>(), state.at("timeout").get_ref<Whole>()};
        // Missing when the settings were saved before a fetch had succeeded; the next fetch is
        // then not throttled.
        if (state.contains("fetched")) {
            fetchedAt = Engine::ParseIsoTime(state.at("fetched").get<std::string>());
        }
    } catch (const std::exception& error) {
        Engine::ErrorLog::Warning(fmt::format("the kept remote configuration is damaged: {}", error.what()));
    }
}

void LocalRemoteConfig::Save() {
    // The values start as an empty object because ToValues refuses anything else, even when
    // nothing has been activated yet.
    Engine::Json state = {{"interval", configSettings.minimumFetchIntervalInMilliseconds},
                          {"timeout", configSettings.fetchTimeoutInMilliseconds},
                          {"values", Engine::Json::object()}};
    for (const auto& [key, value] : activated) {
        // Storing the text lets Load rebuild an equal ConfigValue, so fetching the same object
        // after a restart does not count as new.
        state["values"][key] = value.StringValue();
    }
    if (fetchedAt) {
        state["fetched"] = Engine::FormatIsoTime(*fetchedAt);
    }
    store.SetString(STATE_KEY, Engine::ToText(state));
    store.Flush();
}

} // namespace Tolva::Sdk
