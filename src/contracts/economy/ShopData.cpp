/*
 * Reads the shop's numbers from JSON, with 0 for an absent member. Counts go through ReadCount,
 * which throws for what an int cannot hold exactly; prices are taken as doubles, fractions
 * included.
 */
#include "contracts/economy/ShopData.h"

#include "engine/runtime/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tolva::Economy {
namespace {

int ReadCount(const Engine::Json& json, const char* name) {
    // Read as a double so that a fraction or an excess is seen before the cast: 25.0 gives 25,
    // while 2.5 differs from its floor and throws.
    const double value = json.value(name, 0.0);
    if (value < 0 || value > std::numeric_limits<int>::max() || value != std::floor(value)) {
        throw std::out_of_range(fmt::format("\"{}\" cannot be {}", name, value));
    }
    return static_cast<int>(value);
}

} // namespace

void from_json(const Engine::Json& json, ShopData& data) {
    data.earnCurrencyAmount = ReadCount(json, "earn_currency_amount");
    data.levelCompleteReward = ReadCount(json, "level_complete_reward");
    data.shopPopupFrequency = ReadCount(json, "shop_popup_frequency");
    data.shopPopupShowCount = ReadCount(json, "shop_popup_show_count");
}

void from_json(const Engine::Json& json, CategoryPrice& price) {
    price.startPrice = json.value("start_price", 0.0);
    price.priceIncreaseValue = json.value("price_increase_value", 0.0);
}

} // namespace Tolva::Economy
