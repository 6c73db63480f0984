/*
 * Turns a column's index into its position. The custom layout looks it up in its settings; the
 * horizontal one deals the columns into rows once, on construction, and works out the position
 * from slot and row when asked. In both, an index out of range throws.
 */
#include "gameplay/board/layout/GameFieldLayout.h"

#include <algorithm>

namespace Tolva::Gameplay {
namespace {

/// With more columns than this still to place, a row is filled whole.
constexpr int MOST_COLUMNS_TO_BALANCE = 9;

// Spreads `count` places evenly around 0: three at distance 2 stand at -2, 0 and 2.
float Centred(int index, int count, float distance) {
    return distance * (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f);
}

} // namespace

glm::vec3 CustomGameFieldLayout::PositionForColumn(int index) const {
    return settings.positions.at(static_cast<std::size_t>(index));
}

HorizontalGameFieldLayout::HorizontalGameFieldLayout(const HorizontalGameFieldLayoutSettings& settings, int columnCount,
                                                     bool isTablet)
    : settings(settings), centerOffset(settings.CenterOffset(isTablet)), columnCount(columnCount) {
    // The first entry that holds enough columns wins, so the order of the entries matters.
    const auto entry =
        std::ranges::find_if(settings.rowSettings, [&](const RowSettings& rows) { return rows.value >= columnCount; });
    if (entry != settings.rowSettings.end()) {
        rowCount = entry->rowCount;
        maxItemsInRow = entry->maxItemsInRow;
        if (maxItemsInRow < 0) {
            // A negative maximum asks for an even split, rounded up: 10 columns in 3 rows give 4.
            maxItemsInRow = rowCount == 0 ? 0 : (columnCount + rowCount - 1) / rowCount;
        }
    }
    GeneratePositions();
}

// Ten columns in 3 rows of at most 4 become 4, 3 and 3: after the first row 6 remain, and half of
// them go to the second.
void HorizontalGameFieldLayout::GeneratePositions() {
    itemsInRow = {maxItemsInRow};
    Place next{0, 0};
    for (int column = 0; column < columnCount; ++column) {
        if (next.slot >= itemsInRow.back()) {
            next = {0, next.row + 1};
            const int remaining = columnCount - column;
            const bool sharesWithNextRow = remaining <= MOST_COLUMNS_TO_BALANCE && rowCount - next.row >= 2;
            itemsInRow.push_back(std::min(maxItemsInRow, sharesWithNextRow ? (remaining + 1) / 2 : remaining));
        }
        itemPositions.push_back(next);
        ++next.slot;
    }
}

glm::vec3 HorizontalGameFieldLayout::PositionForColumn(int index) const {
    const auto [slot, row] = itemPositions.at(static_cast<std::size_t>(index));
    const float x = Centred(slot, itemsInRow[static_cast<std::size_t>(row)], settings.columnDistance);
    const float rowOffset = Centred(row, rowCount, settings.rowDistance);
    // In 2D a row's offset in z is mirrored in y, so rows further along z stand lower.
    return centerOffset + glm::vec3(x, settings.use2D ? -rowOffset : 0, rowOffset);
}

} // namespace Tolva::Gameplay
