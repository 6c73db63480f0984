#pragma once

#include "contracts/core/StorageItem.h"

#include <span>
#include <vector>

namespace Tolva::Core {

/// Catalogue items by category. Categories keep the order in which they first appeared, items the order of adding.
class StorageDictionary {
public:
    void AddItem(StorageItem item);
    void AddRange(std::span<const StorageItem> items);
    /// Appends every item of another dictionary. Null is logged and changes nothing.
    void JoinRef(const StorageDictionary* source);

    /// Throws std::out_of_range for a category without items.
    std::span<const StorageItem> At(StorageCategory category) const;
    std::vector<StorageItem> AllItems() const;

private:
    std::vector<std::vector<StorageItem>> lists; // One for each category; never empty.
};

} // namespace Tolva::Core
