#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tolva::Core {

/// What a catalogue item dresses. The numbers and the names are both part of the stored formats.
enum class StorageCategory : std::int32_t { None = -1, Rings = 0, Stick = 1, Background = 2 };

/// How a catalogue item comes to be owned. The numbers and the names are both part of the stored formats.
enum class ItemUnlockType : std::int32_t { UnlockedByDefault = 0, BuyInShop = 2, UnlockByRewarded = 3 };

/// The category's name as the inventory stores it: "Rings", "Stick", "Background" or "None".
constexpr std::string_view ToString(StorageCategory category) {
    switch (category) {
    case StorageCategory::Rings:
        return "Rings";
    case StorageCategory::Stick:
        return "Stick";
    case StorageCategory::Background:
        return "Background";
    case StorageCategory::None:
        break;
    }
    return "None";
}

struct ItemContent {
    ItemUnlockType unlockType = ItemUnlockType::UnlockedByDefault;
    int amount = 0; ///< The price in coins, or the number of rewarded ads; 0 for a default item.

    bool operator==(const ItemContent&) const = default;
};

/// One skin in the catalogue. Its settings are at the address "skins/" + id, its picture at "icons/" + id.
struct StorageItem {
    StorageCategory category = StorageCategory::None;
    std::string id;
    ItemContent content;

    bool operator==(const StorageItem&) const = default;
};

} // namespace Tolva::Core
