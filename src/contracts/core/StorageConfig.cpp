#include "contracts/core/StorageConfig.h"

#include "engine/runtime/Json.h"

#include <fmt/format.h>

#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Tolva::Core {
namespace {

template <typename Enum>
using EnumName = std::pair<Enum, std::string_view>;

constexpr EnumName<StorageCategory> CATEGORIES[] = {
    {StorageCategory::Rings, ToString(StorageCategory::Rings)},
    {StorageCategory::Stick, ToString(StorageCategory::Stick)},
    {StorageCategory::Background, ToString(StorageCategory::Background)},
};

constexpr EnumName<ItemUnlockType> UNLOCK_TYPES[] = {
    {ItemUnlockType::UnlockedByDefault, "UnlockedByDefault"},
    {ItemUnlockType::BuyInShop, "BuyInShop"},
    {ItemUnlockType::UnlockByRewarded, "UnlockByRewarded"},
};

template <typename Enum>
Enum ReadEnum(const Engine::Json& json, std::span<const EnumName<Enum>> known, std::string_view what) {
    for (const auto& [value, name] : known) {
        if (json == static_cast<int>(value) || json == name) {
            return value;
        }
    }
    throw std::invalid_argument(fmt::format("unknown {} {}", what, json.dump()));
}

int ReadAmount(const Engine::Json& content) {
    const Engine::Json amount = content.value("Amount", Engine::Json(0));
    if (!amount.is_number_integer() || amount.get<double>() < 0 ||
        amount.get<double>() > std::numeric_limits<int>::max()) {
        throw std::invalid_argument(fmt::format("unusable amount {}", amount.dump()));
    }
    return amount.get<int>();
}

StorageItem ReadItem(const Engine::Json& json) {
    const Engine::Json& content = json.at("Content");
    StorageItem item;
    item.category = ReadEnum<StorageCategory>(json.at("Category"), CATEGORIES, "category");
    item.id = json.at("Id").get<std::string>();
    item.content.unlockType = ReadEnum<ItemUnlockType>(content.at("UnlockType"), UNLOCK_TYPES, "unlock type");
    item.content.amount = ReadAmount(content);
    return item;
}

} // namespace

StorageConfig StorageConfig::FromItems(const Engine::Json& items) {
    if (!items.is_array()) {
        throw std::invalid_argument("A catalogue must be an array of items");
    }
    StorageConfig config;
    for (std::size_t index = 0; index < items.size(); ++index) {
        try {
            config.storage.push_back(ReadItem(items[index]));
        } catch (const std::exception& error) {
            config.rejected.push_back(fmt::format("Catalogue item {} is left out: {}", index, error.what()));
        }
    }
    return config;
}

void from_json(const Engine::Json& json, StorageConfig& config) {
    config = StorageConfig::FromItems(json.at("Storage"));
}

} // namespace Tolva::Core
