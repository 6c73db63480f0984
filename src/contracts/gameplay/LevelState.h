#pragma once

#include "contracts/gameplay/LevelData.h"

#include <optional>
#include <vector>

namespace Tolva::Gameplay {

/// One move, as much of it as is needed to take it back.
struct LevelMemento {
    int fromIndex = 0;
    int toIndex = 0;
    int count = 0;
    int colorId = 0;

    bool operator==(const LevelMemento&) const = default;
};

/// A snapshot of a level in play: what is saved, and what a level is resumed from.
struct LevelState {
    LevelData initialData;
    /// The columns as they stand, the extra column last. Absent for a level that has not been touched.
    std::optional<std::vector<Column>> columns;
    std::vector<LevelMemento> undoHistory; ///< Oldest first.

    bool operator==(const LevelState&) const = default;
};

} // namespace Tolva::Gameplay
