#pragma once

#include <span>
#include <vector>

// Plain descriptions of a board, independent of any live model: what level files and saved games hold.

namespace Tolva::Gameplay {

/// One ring.
struct Item {
    int colorId = 0;

    bool operator==(const Item&) const = default;
};

/// A run of rings of one colour. A size of 0 or less stands for no rings.
struct Segment {
    int colorId = 0;
    int size = 0;

    bool operator==(const Segment&) const = default;
};

/// One stick with its rings.
struct Column {
    static constexpr int NO_HIDDEN_COUNT = -1;

    std::vector<Item> items; ///< Bottom first.
    int maxItemsCount = 0;
    int hiddenItemsCount = NO_HIDDEN_COUNT; ///< Rings shown hidden, counted from the bottom.

    /// A column of the given runs, the first of them at the bottom.
    static Column FromSegments(std::span<const Segment> segments, int maxItemsCount) {
        Column column = Empty(maxItemsCount);
        for (const Segment& segment : segments) {
            for (int i = 0; i < segment.size; ++i) {
                column.items.push_back({segment.colorId});
            }
        }
        return column;
    }

    static Column Empty(int maxItemsCount) { return {{}, maxItemsCount, NO_HIDDEN_COUNT}; }

    bool operator==(const Column&) const = default;
};

/// A column as level files write it.
struct SegmentedColumn {
    std::vector<Segment> segments; ///< From the top of the column down.
    int maxSegmentsCount = 0;      ///< The capacity in rings, not in segments.

    Column ConvertToColumn() const {
        const std::vector<Segment> bottomFirst(segments.rbegin(), segments.rend());
        return Column::FromSegments(bottomFirst, maxSegmentsCount);
    }

    bool operator==(const SegmentedColumn&) const = default;
};

} // namespace Tolva::Gameplay
