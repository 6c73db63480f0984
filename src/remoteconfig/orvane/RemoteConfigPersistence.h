#pragma once

#include "backend/OrvaneNetworking.h"
#include "remoteconfig/orvane/IRemoteConfig.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Tolva::RemoteConfig {

/// Where the values came from and when; the record of the meta file.
struct Meta {
    FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
    std::int64_t lastFetchTime = 0;
    Source source = Source::Default;
    std::uint64_t schemaVersion = 0;
    bool isEmergencyStateActive = false;
};

/// The two cache files of one server. A value that any thread may copy and write through; each write replaces its
/// file atomically.
class RemoteConfigPersistence {
public:
    static constexpr std::string_view REMOTE_CONFIG_FILE = "com.remote-config.file";
    static constexpr std::string_view REMOTE_CONFIG_META_FILE = "com.remote-config.meta.file";

    struct Cache {
        Meta meta;
        ValueMap values;
    };

    /// Throws std::runtime_error without a directory.
    RemoteConfigPersistence(const std::optional<std::filesystem::path>& storageDirectory,
                            Backend::OrvaneNetworking::Server server);

    static std::string_view ServerSuffix(Backend::OrvaneNetworking::Server server);

    const std::filesystem::path& FilePath() const { return filePath; }
    const std::filesystem::path& FileMetaPath() const { return fileMetaPath; }

    /// Absent unless both files are there and readable.
    std::optional<Cache> Load() const;
    void StoreRemoteConfig(const ValueMap& values) const;
    void StoreRemoteConfigMeta(const Meta& meta) const;

private:
    std::filesystem::path filePath;
    std::filesystem::path fileMetaPath;
};

} // namespace Tolva::RemoteConfig
