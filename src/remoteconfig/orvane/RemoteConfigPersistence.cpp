/*
 * Keeps the fetched values and their meta record in two JSON files, whose names depend on the
 * server. The constructor settles both paths once, and the stores and Load then work on those
 * paths without keeping anything else in memory. Load treats the pair as one unit: if either file
 * fails, neither is used.
 */
#include "remoteconfig/orvane/RemoteConfigPersistence.h"

#include "core/logging/DevLog.h"
#include "engine/runtime/Json.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tolva::RemoteConfig {

using Core::LogCategory;
using Server = Backend::OrvaneNetworking::Server;

RemoteConfigPersistence::RemoteConfigPersistence(const std::optional<std::filesystem::path>& storageDirectory,
                                                 Server server) {
    if (!storageDirectory) {
        Core::DevLog::Error(LogCategory::RemoteConfig, "can't create persistence");
        throw std::runtime_error("[RemoteConfig] can't create persistence");
    }
    // The suffix gives each known server its own pair, so values fetched from one aren't loaded
    // for another. For Staging1 the data file is "com.remote-config.file.staging".
    filePath = *storageDirectory / fmt::format("{}{}", REMOTE_CONFIG_FILE, ServerSuffix(server));
    fileMetaPath = *storageDirectory / fmt::format("{}{}", REMOTE_CONFIG_META_FILE, ServerSuffix(server));
}

std::string_view RemoteConfigPersistence::ServerSuffix(Server server) {
    switch (server) {
    case Server::Production:
        return "";
    case Server::Staging1:
        return ".staging";
    case Server::Qa1:
        return ".qa1";
    case Server::Qa2:
        return ".qa2";
    case Server::Dev1:
        return ".dev1";
    case Server::Dev2:
        return ".dev2";
    }
    // Reached only by a value that is none of the enumerators. With no default case above, a
    // compiler can warn when a new server isn't handled.
    return ".unknown";
}

std::optional<RemoteConfigPersistence::Cache> RemoteConfigPersistence::Load() const {
    try {
        const Engine::Json record = Engine::ParseJson(Engine::ReadFile(fileMetaPath));
        // Checked by hand because a conversion alone could accept a number of another kind, such
        // as 1.5 cut to 1. A negative schema version is refused here as well.
        if (!record.at("LastFetchTime").is_number_integer() || !record.at("SchemaVersion").is_number_unsigned()) {
            return std::nullopt;
        }
        // The flag may be absent and then counts as false; the other four fields are required, and
        // a missing one throws into the handler below.
        const Meta meta{
            .lastFetchStatus = static_cast<FetchStatus>(Engine::ToInt(record.at("LastFetchStatus"))),
            .lastFetchTime = record.at("LastFetchTime"),
            .source = static_cast<Source>(Engine::ToInt(record.at("Source"))),
            .schemaVersion = record.at("SchemaVersion"),
            .isEmergencyStateActive = record.value("IsEmergencyStateActive", false),
        };
        ValueMap values = Engine::ParseJson(Engine::ReadFile(filePath)).get<ValueMap>();
        return Cache{meta, std::move(values)};
    } catch (const std::exception&) {
        // A missing, damaged or mistyped cache is not an error for the caller, who just gets no
        // cache.
        return std::nullopt;
    }
}

// Replaces the data file alone. Load doesn't check that the two files belong together, so the
// order of the two stores is up to the caller.
void RemoteConfigPersistence::StoreRemoteConfig(const ValueMap& values) const {
    Engine::WriteFileAtomically(filePath, Engine::ToText(values));
    Core::DevLog::Info(LogCategory::RemoteConfig, "fetched config stored");
}

void RemoteConfigPersistence::StoreRemoteConfigMeta(const Meta& meta) const {
    // These keys must match the ones Load reads. Load also casts integers back to the two enums,
    // so renumbering their enumerators changes what files already on disk mean.
    const Engine::Json record = {
        {"LastFetchStatus", meta.lastFetchStatus},
        {"LastFetchTime", meta.lastFetchTime},
        {"Source", meta.source},
        {"SchemaVersion", meta.schemaVersion},
        {"IsEmergencyStateActive", meta.isEmergencyStateActive},
    };
    Engine::WriteFileAtomically(fileMetaPath, Engine::ToText(record));
    Core::DevLog::Info(LogCategory::RemoteConfig, "fetched config meta stored");
}

} // namespace Tolva::RemoteConfig
