/*
 * Holds a level whose columns are still runs of rings, and turns it into the LevelData that the
 * rest of the game uses.
 */
#pragma once

#include "contracts/gameplay/LevelData.h"

#include <string>
#include <vector>

namespace Tolva::Gameplay {

/// One line of a pool's file, as read.
struct LevelSegmentedData {
    std::vector<SegmentedColumn> columns;
    std::vector<Segment> firstMovesHint;
    int difficultyCategory = -1;
    LevelDisplayType levelType = LevelDisplayType::Default;
    int layoutType = 0;

    LevelData ConvertToLevelData(std::string id) const {
        // The values follow LevelData's member order. The columns start empty and are filled
        // below, in their original order.
        LevelData data{std::move(id), {}, firstMovesHint, difficultyCategory, levelType, layoutType};
        for (const SegmentedColumn& column : columns) {
            data.columns.push_back(column.ConvertToColumn());
        }
        return data;
    }
};

} // namespace Tolva::Gameplay
