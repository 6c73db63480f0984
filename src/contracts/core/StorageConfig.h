#pragma once

#include "contracts/core/StorageItem.h"
#include "engine/runtime/JsonFwd.h"

#include <string>
#include <vector>

namespace Tolva::Core {

/// A list of catalogue items as read from JSON: the remote record "Storage_Config", or the local catalogue file.
struct StorageConfig {
    std::vector<StorageItem> storage;
    std::vector<std::string> rejected; ///< Why each unusable entry was left out; one bad entry never spoils the list.

    /// Reads an array of `{"Id", "Category", "Content": {"UnlockType", "Amount"}}`, enums by number or by name.
    /// Throws `std::invalid_argument` when `items` is not an array.
    static StorageConfig FromItems(const Engine::Json& items);
};

/// Reads the remote form, `{"Storage": [items]}`.
void from_json(const Engine::Json& json, StorageConfig& config);

} // namespace Tolva::Core
