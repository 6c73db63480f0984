/*
 * Plays a board many times with a simple, partly random player and returns the share of wins. Each
 * step rates the legal moves on the board as seen, adds a whim, and makes the best one on the real
 * board.
 */
#include "levels/Bot.h"

#include <algorithm>
#include <optional>

namespace Tolva::LevelMaker {
namespace {

/// How far a whim may outweigh a move's appeal.
constexpr int WHIM = 25;

int Appeal(const Stack& source, const Stack& target) {
    const int run = source.TopRun();
    if (run > target.Room()) {
        return 0; // Splits a run.
    }
    if (target.size == 0) {
        return 20 + 4 * run;
    }
    if (target.IsOneColor()) {
        return 70; // Builds a finished column.
    }
    return source.IsOneColor() ? 55 : 40;
}

bool Wins(Board board, Dice& dice) {
    std::vector<std::uint64_t> visited;
    std::vector<Move> moves;
    while (!board.IsWon()) {
        const Board seen = board.AsSeen();
        visited.push_back(seen.Hash());
        seen.ListMoves(moves);

        std::optional<Move> choice;
        int bestAppeal = -1;
        for (const Move move : moves) {
            // A whim can lift a move of 40 above one of 55, but not above one of 70.
            const int appeal = Appeal(seen[move.from], seen[move.to]) + dice.Below(WHIM);
            if (appeal <= bestAppeal) {
                continue;
            }
            // Tried on the visible board, so the bot learns nothing about hidden rings. Refusing
            // known positions keeps it from going in circles.
            Board expected = seen;
            expected.Apply(move);
            if (std::ranges::find(visited, expected.Hash()) == visited.end()) {
                choice = move;
                bestAppeal = appeal;
            }
        }
        if (!choice) {
            return false;
        }
        board.Apply(*choice);
    }
    return true;
}

} // namespace

// Each try starts from its own copy of the board. The number of tries must be above zero, as it is
// the divisor.
double BotWinRate(const Board& board, int tries, Dice& dice) {
    int wins = 0;
    for (int i = 0; i < tries; ++i) {
        wins += Wins(board, dice) ? 1 : 0;
    }
    return static_cast<double>(wins) / tries;
}

} // namespace Tolva::LevelMaker
