#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Tolva::Core {

/// What a catalogue item dresses. The numbers and the names are both part of the stored formats.
enum class StorageCategory : std::int32_t { None = -1, Rings = 0, Stick = 1, Background = 2 };

/// How a catalogue item comes to be owned. The numbers and the names are both part of the stored formats.
/// A remote catalogue may hold any other number, which this version keeps but cannot offer.
enum class ItemUnlockType : std::int32_t { UnlockedByDefault = 0, BuyInShop = 2, UnlockByRewarded = 3 };

/// Every unlock type that this version knows, by its stored name: nowhere else decides whether the shop can offer one.
/// A new type is added here; then the compiler asks for it in each switch on the type, and the shop's cells need its
/// colours.
inline constexpr std::pair<ItemUnlockType, std::string_view> UNLOCK_TYPE_NAMES[] = {
    {ItemUnlockType::UnlockedByDefault, "UnlockedByDefault"},
    {ItemUnlockType::BuyInShop, "BuyInShop"},
    {ItemUnlockType::UnlockByRewarded, "UnlockByRewarded"},
};

/// Whether this version knows a way to unlock an item of the type.
constexpr bool IsKnown(ItemUnlockType type) {
    return std::ranges::any_of(UNLOCK_TYPE_NAMES, [type](const auto& known) { return known.first == type; });
}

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
