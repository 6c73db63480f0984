/*
 * Decides whether a level can be shown and won, whether it has a first move, and whether a board
 * is finished. All three questions rest on CountColors and IsSolved: a colour is done when every
 * ring of it on the board sits in one column of exactly the required height. FaultOf runs its
 * cheap structural checks first and reports the first fault it meets.
 */
#include "gameplay/levels/data/PlayableLevel.h"

#include <algorithm>
#include <map>

namespace Tolva::Gameplay {
namespace {

// What the board can show.
constexpr int COLOR_COUNT = 12;
constexpr size_t MOST_COLUMNS = 14;
constexpr int TALLEST_COLUMN = 12;

} // namespace

std::map<int, int> CountColors(std::span<const Column> columns) {
    std::map<int, int> counts;
    for (const Column& column : columns) {
        for (const Item& item : column.items) {
            ++counts[item.colorId];
        }
    }
    return counts;
}

// The counts must come from a board that includes this column, or at() throws. With height 4, four
// rings of one colour are not solved while a fifth ring of it lies elsewhere. An empty column is
// not solved, so callers handle that case themselves.
bool IsSolved(const Column& column, int height, const std::map<int, int>& colorCounts) {
    const std::vector<Item>& items = column.items;
    return !items.empty() && std::ssize(items) == height && std::ranges::count(items, items.front()) == height &&
           colorCounts.at(items.front().colorId) == height;
}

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
    for (const Column& column : level.columns) {
        if (column.maxItemsCount <= 0 || column.maxItemsCount > TALLEST_COLUMN) {
            return "an impossible capacity";
        }
        if (std::ssize(column.items) > column.maxItemsCount) {
            return "a column that cannot hold its rings";
        }
    }
    const std::map<int, int> colorCounts = CountColors(level.columns);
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
    // Every column counts as authored here, so the extra height of 0 is not used. A board without
    // rings would also pass as won, which is why it is reported earlier under its own fault.
    if (IsWon(level.columns, level.columns.size(), 0)) {
        return NOTHING_LEFT_TO_PLAY;
    }
    return std::nullopt;
}

bool OffersAMove(const LevelData& level, bool hasExtraColumn) {
    const std::map<int, int> colorCounts = CountColors(level.columns);
    const auto takes = [](const Column& column, Item ring) {
        return column.items.empty() || (std::ssize(column.items) < column.maxItemsCount && column.items.back() == ring);
    };
    for (const Column& from : level.columns) {
        if (from.items.empty() || IsSolved(from, from.maxItemsCount, colorCounts)) {
            continue; // Such a column cannot be lifted from.
        }
        // A hidden top ring is tried as any other: where it cannot leave yet, the try uncovers it, and that counts.
        if (hasExtraColumn || std::ranges::any_of(level.columns, [&](const Column& onto) {
                return &onto != &from && takes(onto, from.items.back());
            })) {
            return true;
        }
    }
    return false;
}

bool IsWon(std::span<const Column> columns, size_t authoredCount, int extraHeight) {
    const std::map<int, int> colorCounts = CountColors(columns);
    for (size_t index = 0; index < columns.size(); ++index) {
        const Column& column = columns[index];
        // With an authoredCount of 5, indexes 0 to 4 are measured by their own capacity and index
        // 5 by extraHeight.
        const int height = index < authoredCount ? column.maxItemsCount : extraHeight;
        if (!column.items.empty() && !IsSolved(column, height, colorCounts)) {
            return false;
        }
    }
    return true;
}

} // namespace Tolva::Gameplay
