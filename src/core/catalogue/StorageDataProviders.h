#pragma once

#include "contracts/core/StorageItem.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Tolva::RemoteConfig {
class IRemoteConfigService;
}

namespace Tolva::Core {

/// One source of catalogue items.
class IStorageDataProvider {
public:
    virtual ~IStorageDataProvider() = default;

    /// Nothing when the source cannot be read; the provider has logged why.
    virtual std::optional<std::vector<StorageItem>> Get() const = 0;
};

/// The default skin of each category. Built in, so that no catalogue data can leave the game without a look.
class DefaultStorageDataProvider final : public IStorageDataProvider {
public:
    std::optional<std::vector<StorageItem>> Get() const override;
};

/// The list that ships with the game: a JSON array of items.
class LocalConfigStorageDataProvider final : public IStorageDataProvider {
public:
    explicit LocalConfigStorageDataProvider(std::string_view text);

    std::optional<std::vector<StorageItem>> Get() const override { return items; }

private:
    std::optional<std::vector<StorageItem>> items;
};

/// The list in the remote record "Storage_Config", read afresh by every `Get`.
class RemoteConfigStorageDataProvider final : public IStorageDataProvider {
public:
    explicit RemoteConfigStorageDataProvider(RemoteConfig::IRemoteConfigService& remoteConfig)
        : remoteConfig(remoteConfig) {}

    std::optional<std::vector<StorageItem>> Get() const override;

private:
    RemoteConfig::IRemoteConfigService& remoteConfig;
};

} // namespace Tolva::Core
