/*
 * Turns catalogue JSON into StorageItem values, whole list or nothing. FromItems does the work for
 * both forms: from_json only unwraps the remote record's array and hands it over. Each entry
 * passes through ReadItem and its helpers, which throw on the first thing they cannot read.
 */
#include "contracts/core/StorageConfig.h"

#include "engine/runtime/Json.h"

#include <fmt/format.h>

#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Tolva::Core {
namespace {

template <typename Enum>
using EnumName = std::pair<Enum, std::string_view>;

constexpr EnumName<StorageCategory> CATEGORIES[] = {
    {StorageCategory::None, ToString(StorageCategory::None)},
    {StorageCategory::Rings, ToString(StorageCategory::Rings)},
    {StorageCategory::Stick, ToString(StorageCategory::Stick)},
    {StorageCategory::Background, ToString(StorageCategory::Background)},
};

/// By a member's name, or by any whole number: a number that names no member is kept as it is, for its readers to
/// judge.
template <typename Enum>
Enum ReadEnum(const Engine::Json& json, std::span<const EnumName<Enum>> known, std::string_view what) {
    // The enums have a fixed underlying type, so casting a number without an enumerator is well
    // defined: an unlock type of 7 stays 7.
    if (json.is_number()) {
        return static_cast<Enum>(Engine::ToInt(json));
    }
    if (json.is_string()) {
        // Names match exactly, case included: "Stick" is found, while "stick" or a quoted "1"
        // falls through to the throw.
        for (const auto& [value, name] : known) {
            if (json == name) {
                return value;
            }
        }
    }
    throw std::invalid_argument(fmt::format("unknown {} {}", what, json.dump()));
}

/// A price or a count of ads: a negative one would pay the player.
int ReadAmount(const Engine::Json& content) {
    // The 0 stands in only for an absent key. An explicit null is returned as null, is no number,
    // and so is refused.
    const Engine::Json amount = content.value("Amount", Engine::Json(0));
    if (amount.is_number()) {
        if (const int number = Engine::ToInt(amount); number >= 0) {
            return number;
        }
    }
    throw std::invalid_argument(fmt::format("unusable amount {}", amount.dump()));
}

StorageItem ReadItem(const Engine::Json& json) {
    const Engine::Json& content = json.at("Content");
    StorageItem item;
    item.category = ReadEnum<StorageCategory>(json.at("Category"), CATEGORIES, "category");
    item.id = json.at("Id").get<std::string>();
    item.content.unlockType = ReadEnum<ItemUnlockType>(content.at("UnlockType"), UNLOCK_TYPE_NAMES, "unlock type");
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
        // Wraps whatever an item throws, the JSON library's errors included, so that the message
        // tells which entry failed. The index counts from 0.
        try {
            config.storage.push_back(ReadItem(items[index]));
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("The catalogue's item {} cannot be read: {}", index, error.what()));
        }
    }
    return config;
}

void from_json(const Engine::Json& json, StorageConfig& config) {
    config = StorageConfig::FromItems(json.at("Storage"));
}

} // namespace Tolva::Core
