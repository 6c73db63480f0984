#pragma once

#include "levels/Board.h"
#include "levels/Dice.h"

#include <optional>

namespace Tolva::LevelMaker {

/// How hard a level has been measured to be.
struct Difficulty {
    static constexpr int HARDEST_CATEGORY = 10;
    static constexpr double EFFORT_PER_CATEGORY = 7;

    int moves = 0;      ///< Of the shortest solution.
    double winRate = 1; ///< The bot's.

    /// Both as one figure: the moves, and six more for each halving of the chance to win.
    double Effort() const;
    /// From 1 to HARDEST_CATEGORY; what a level's line records.
    int Category() const;
};

/// Nothing for a board that cannot be won.
std::optional<Difficulty> Measure(const Board& board, Dice& dice);

} // namespace Tolva::LevelMaker
