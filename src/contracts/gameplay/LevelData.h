#pragma once

#include "contracts/gameplay/BoardRecords.h"

#include <string>
#include <vector>

namespace Tolva::Gameplay {

enum class LevelDisplayType {
    Default = 0,
    Question = 1, ///< The lower rings of each column are hidden until they are uncovered.
};

/// A level as authored, under the id that its pool gave it.
struct LevelData {
    std::string id;
    std::vector<Column> columns; ///< Without the extra column.
    std::vector<Segment> firstMovesHint;
    int difficultyCategory = -1;
    LevelDisplayType levelDisplayType = LevelDisplayType::Default;
    int layoutType = 0; ///< The id of the field layout; 0 is the default field.

    bool operator==(const LevelData&) const = default;
};

} // namespace Tolva::Gameplay
