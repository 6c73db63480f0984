#pragma once

#include "levels/Board.h"

#include <optional>
#include <vector>

namespace Tolva::LevelMaker {

/// The shortest way to win, or nothing when there is none. The solver sees hidden rings, but moves them only as the
/// rules allow. A board that is already won takes no moves.
std::optional<std::vector<Move>> Solve(const Board& board);

} // namespace Tolva::LevelMaker
