/*
 * Groups items into one list per category and finds a list by the category of its first item. This
 * works only because a list is never left empty.
 */
#include "core/catalogue/StorageDictionary.h"

#include "core/logging/DevLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tolva::Core {
namespace {

StorageCategory CategoryOf(const std::vector<StorageItem>& list) {
    return list.front().category;
}

} // namespace

void StorageDictionary::AddItem(StorageItem item) {
    const auto found = std::ranges::find(lists, item.category, CategoryOf);
    // A new list is empty only until the next line fills it, and no search may run in between.
    // Adding Rings, Stick, Rings makes two lists, and AllItems then returns Rings, Rings, Stick.
    auto& list = found != lists.end() ? *found : lists.emplace_back();
    list.push_back(std::move(item));
}

void StorageDictionary::AddRange(std::span<const StorageItem> items) {
    for (const StorageItem& item : items) {
        AddItem(item);
    }
}

void StorageDictionary::JoinRef(const StorageDictionary* source) {
    if (source == nullptr) {
        DevLog::Error("Source is null");
        return;
    }
    // AllItems returns a copy, so a dictionary can even be joined to itself without reading lists
    // that are growing.
    AddRange(source->AllItems());
}

std::span<const StorageItem> StorageDictionary::At(StorageCategory category) const {
    const auto found = std::ranges::find(lists, category, CategoryOf);
    if (found == lists.end()) {
        throw std::out_of_range(fmt::format("The catalogue has no items of the category {}", ToString(category)));
    }
    // The span views the list itself, so adding to this category may invalidate it.
    return *found;
}

std::vector<StorageItem> StorageDictionary::AllItems() const {
    std::vector<StorageItem> all;
    for (const auto& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

} // namespace Tolva::Core
