#pragma once

#include "engine/runtime/JsonFwd.h"

namespace Tolva::Economy {

/// The remote record "shop_data". A member that the JSON lacks is 0.
struct ShopData {
    int earnCurrencyAmount = 0;  ///< Coins for one free-coins ad.
    int levelCompleteReward = 0; ///< Coins for one finished level.
    int shopPopupFrequency = 0;
    int shopPopupShowCount = 0;
};

/// A price that rises with every purchase in a category.
struct CategoryPrice {
    double startPrice = 0;
    double priceIncreaseValue = 0;
};

/// Throws for a member that is not a whole number from 0 to the largest int, so that the record's default serves.
void from_json(const Engine::Json& json, ShopData& data);
void from_json(const Engine::Json& json, CategoryPrice& price);

} // namespace Tolva::Economy
