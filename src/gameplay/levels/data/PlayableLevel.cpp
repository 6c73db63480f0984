#include "gameplay/levels/data/PlayableLevel.h"

#include <algorithm>
#include <map>

namespace Tolva::Gameplay {
namespace {

// What the board can show.
constexpr int COLOR_COUNT = 12;
constexpr size_t MOST_COLUMNS = 14;
constexpr int TALLEST_COLUMN = 12;

bool IsSolved(const Column& column, const std::map<int, int>& colorCounts) {
    const std::vector<Item>& items = column.items;
    return std::ssize(items) == column.maxItemsCount && std::ranges::count(items, items.front()) == std::ssize(items) &&
           colorCounts.at(items.front().colorId) == std::ssize(items);
}

} // namespace

std::optional<std::string_view> FaultOf(const LevelData& level) {
    if (level.levelDisplayType != LevelDisplayType::Default && level.levelDisplayType != LevelDisplayType::Question) {
        return "an unknown display type";
    }
    if (level.columns.empty()) {
        return "no columns";
    }
    if (level.columns.size() > MOST_COLUMNS) {
        return "too many columns";
    }
    std::map<int, int> colorCounts;
    for (const Column& column : level.columns) {
        if (column.maxItemsCount <= 0 || column.maxItemsCount > TALLEST_COLUMN) {
            return "an impossible capacity";
        }
        if (std::ssize(column.items) > column.maxItemsCount) {
            return "a column that cannot hold its rings";
        }
        for (const Item& item : column.items) {
            ++colorCounts[item.colorId];
        }
    }
    if (colorCounts.empty()) {
        return "no rings";
    }
    for (const auto& [colorId, count] : colorCounts) {
        if (colorId < 0 || colorId >= COLOR_COUNT) {
            return "an unknown colour";
        }
        // A column is solved only when it is full of all the rings of its colour.
        if (std::ranges::find(level.columns, count, &Column::maxItemsCount) == level.columns.end()) {
            return "a colour that fills no column";
        }
    }
    if (std::ranges::all_of(level.columns, [&](const Column& column) {
            return column.items.empty() || IsSolved(column, colorCounts);
        })) {
        return "nothing left to play";
    }
    return std::nullopt;
}

} // namespace Tolva::Gameplay
