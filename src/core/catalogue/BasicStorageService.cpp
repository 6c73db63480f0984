/*
 * Gathers the items of all providers into one dictionary and answers lookups from it. Before
 * Configure has filled it, a lookup by id alone finds nothing, while one by category throws.
 */
#include "core/catalogue/BasicStorageService.h"

#include <algorithm>

namespace Tolva::Core {
namespace {

std::optional<StorageItem> FindById(std::span<const StorageItem> items, std::string_view id) {
    const auto found = std::ranges::find(items, id, &StorageItem::id);
    if (found == items.end()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace

void BasicStorageService::Configure() {
    // Starting from empty keeps a repeated Configure from doubling the items. It also invalidates
    // the spans that GetItems handed out earlier.
    items = {};
    for (const IStorageDataProvider* provider : providers) {
        if (const auto provided = provider->Get()) {
            items.AddRange(*provided);
        }
    }
    itemsChanged.Raise();
}

std::optional<StorageItem> BasicStorageService::GetItem(std::string_view id) const {
    return FindById(items.AllItems(), id);
}

std::optional<StorageItem> BasicStorageService::GetItem(StorageCategory category, std::string_view id) const {
    return FindById(items.At(category), id);
}

std::optional<StorageItem> BasicStorageService::GetDefaultFrom(StorageCategory category) const {
    // A category that is present has at least one item, so front is valid; an absent one throws in
    // At.
    return items.At(category).front();
}

} // namespace Tolva::Core
