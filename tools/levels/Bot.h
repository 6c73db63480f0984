#pragma once

#include "levels/Board.h"
#include "levels/Dice.h"

namespace Tolva::LevelMaker {

/// The share of its tries that a casual player wins: one who sees only uncovered rings, thinks one move ahead,
/// never undoes, and gives up when every move leads to a position seen before.
double BotWinRate(const Board& board, int tries, Dice& dice);

} // namespace Tolva::LevelMaker
