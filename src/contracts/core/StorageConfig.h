#pragma once

#include "contracts/core/StorageItem.h"
#include "engine/runtime/JsonFwd.h"

#include <vector>

namespace Tolva::Core {

/// A list of catalogue items as read from JSON: the remote record "Storage_Config", or the local catalogue file.
struct StorageConfig {
    std::vector<StorageItem> storage;

    /// Reads an array of `{"Id", "Category", "Content": {"UnlockType", "Amount"}}`, enums by number or by name, and a
    /// missing amount as 0. A list is read whole or not at all: throws `std::invalid_argument` when `items` is not an
    /// array, or when any item cannot be read, its amount being negative or not a whole number included.
    static StorageConfig FromItems(const Engine::Json& items);
};

/// Reads the remote form, `{"Storage": [items]}`.
void from_json(const Engine::Json& json, StorageConfig& config);

} // namespace Tolva::Core
