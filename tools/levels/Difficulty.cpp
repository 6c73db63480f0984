/*
 * Solves a board for its shortest solution, lets the bot play it, and folds both results into one
 * effort figure and a category.
 */
#include "levels/Difficulty.h"

#include "levels/Bot.h"
#include "levels/Solver.h"

#include <algorithm>
#include <cmath>

namespace Tolva::LevelMaker {
namespace {

constexpr int BOT_TRIES = 300;
constexpr double EFFORT_PER_HALVING = 6;

} // namespace

double Difficulty::Effort() const {
    // The floor of 1/300 keeps the logarithm finite when the bot wins no game. 20 moves at a win
    // rate of 0.25 make 20 + 12 = 32, which is category 5.
    return moves - EFFORT_PER_HALVING * std::log2(std::max(winRate, 1.0 / BOT_TRIES));
}

int Difficulty::Category() const {
    return std::clamp(static_cast<int>(std::ceil(Effort() / EFFORT_PER_CATEGORY)), 1, HARDEST_CATEGORY);
}

std::optional<Difficulty> Measure(const Board& board, Dice& dice) {
    const auto solution = Solve(board);
    if (!solution) {
        return std::nullopt;
    }
    return Difficulty{static_cast<int>(solution->size()), BotWinRate(board, BOT_TRIES, dice)};
}

} // namespace Tolva::LevelMaker
