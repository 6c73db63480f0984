/*
 * Translates an item's category into the fixed word that analytics uses for it.
 */
#pragma once

#include "contracts/core/StorageItem.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tolva::Core::StorageItemAnalyticsExtensions {

// The word differs from the category's name in code: an item of the Rings category is reported as
// "hoops".
inline constexpr std::string_view SHOP_ITEM_TYPE_RINGS = "hoops";
inline constexpr std::string_view SHOP_ITEM_TYPE_BACKGROUND = "background";

/// The word for the item's category in analytics. Sticks have none: throws std::out_of_range.
inline std::string_view GetAnalyticsItemType(const StorageItem& item) {
    switch (item.category) {
    case StorageCategory::Rings:
        return SHOP_ITEM_TYPE_RINGS;
    case StorageCategory::Background:
        return SHOP_ITEM_TYPE_BACKGROUND;
    // Also catches a category added to the enum later, which throws here until it gets a word and
    // a case of its own.
    default:
        throw std::out_of_range("Category " + std::string(ToString(item.category)) + " has no analytics word");
    }
}

} // namespace Tolva::Core::StorageItemAnalyticsExtensions
