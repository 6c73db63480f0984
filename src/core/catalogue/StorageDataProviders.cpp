/*
 * Supplies catalogue items from constants, from a JSON text and from the remote config. The
 * constants always yield three items, the text is parsed once on construction, and the remote
 * record is requested on each Get. Missing or unreadable data is logged and becomes an empty
 * optional, which the catalogue skips.
 */
#include "core/catalogue/StorageDataProviders.h"

#include "contracts/core/Constants.h"
#include "contracts/core/StorageConfig.h"
#include "contracts/remoteconfig/IRemoteConfigService.h"
#include "contracts/remoteconfig/Keys.h"
#include "core/logging/DevLog.h"
#include "engine/runtime/Json.h"

#include <stdexcept>
#include <utility>

namespace Tolva::Core {

std::optional<std::vector<StorageItem>> DefaultStorageDataProvider::Get() const {
    const ItemContent content{ItemUnlockType::UnlockedByDefault, 0};
    return std::vector<StorageItem>{
        {StorageCategory::Rings, Constants::DEFAULT_SKIN_RINGS_ID, content},
        {StorageCategory::Stick, Constants::DEFAULT_SKIN_STICK_ID, content},
        {StorageCategory::Background, Constants::DEFAULT_SKIN_BACKGROUND_ID, content},
    };
}

LocalConfigStorageDataProvider::LocalConfigStorageDataProvider(std::string_view text) {
    try {
        // If parsing throws, the assignment never happens and the items stay empty. The error is
        // then logged once, here, and every later Get returns nothing without logging again.
        items = StorageConfig::FromItems(Engine::ParseJson(text)).storage;
    } catch (const std::exception& error) {
        DevLog::LogException(error);
    }
}

std::optional<std::vector<StorageItem>> RemoteConfigStorageDataProvider::Get() const {
    auto config = remoteConfig.GetValue(RemoteConfig::Keys::StorageConfig);
    if (!config) {
        DevLog::LogException(std::runtime_error("The remote catalogue is missing or unreadable"));
        return std::nullopt;
    }
    return std::move(config->storage);
}

} // namespace Tolva::Core
