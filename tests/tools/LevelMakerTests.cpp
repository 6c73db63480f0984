/*
 * Checks the level tools on small boards written as text, where each word is a column, each letter
 * a ring's color and "-" an empty column. Solutions are also replayed in the game's own level
 * model, so that the solver and the game must agree on the rules.
 */
#include "gameplay/BoardText.h"
#include "gameplay/levels/data/LevelJson.h"
#include "levels/Bot.h"
#include "levels/Fingerprint.h"
#include "levels/Maker.h"
#include "levels/Solver.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tolva::Tests {
namespace {

using namespace LevelMaker;
using Gameplay::LevelDisplayType;

TEST(TheSolver, FindsTheShortestWayOrSaysThatThereIsNone) {
    const struct {
        const char* board;
        LevelDisplayType displayType;
        // The length of the shortest solution, or -1 for none. "AABB BBAA -" takes 3: BB goes to
        // the empty column, AA joins AA, and BB joins BB.
        int moves;
    } cases[] = {
        {"AAAA -", LevelDisplayType::Default, 0},       {"AABB BBAA -", LevelDisplayType::Default, 3},
        {"AABB BBAA -", LevelDisplayType::Question, 5}, // A hidden ring does not leave with the one above it.
        {"ABAB BABA -", LevelDisplayType::Default, 7},  {"ABAB BABA", LevelDisplayType::Default, -1},
    };
    for (const auto& [board, displayType, moves] : cases) {
        const auto solution = Solve(Board(LevelOf(board, 4, displayType)));
        EXPECT_EQ(solution ? std::ssize(*solution) : -1, moves) << board;
    }
    EXPECT_THROW(Board(LevelOf("AAB BA")), std::invalid_argument);
}

TEST(TheSolver, TakesOverALevelInPlayAndEmptiesAHalfGrownExtraColumn) {
    // Without an extra column this arrangement is the unsolvable case of the test above, so the
    // three added slots have to be used.
    const auto level = ModelOf(LevelOf("ABAB BABA", 4, LevelDisplayType::Question), 4);
    for (int slot = 0; slot < 3; ++slot) {
        level->AddItem();
    }
    // Taps go in pairs, from and to: column 0 to the extra column 2, then 1 to 0. The solver thus
    // starts in the middle of play.
    Tap(*level, {0, 2, 1, 0});

    const auto solution = Solve(Board(*level));
    ASSERT_TRUE(solution);
    for (const Move move : *solution) {
        Tap(*level, {move.from, move.to});
    }
    EXPECT_TRUE(level->IsCompleted());
}

TEST(TheBot, IsShownTheSameBoardWhateverIsHidden) {
    const auto seen = [](const char* text) { return Board(LevelOf(text, 4, LevelDisplayType::Question)).AsSeen(); };
    // These two differ only in inner rings, ABAB against AAAB. The board below differs at the ends
    // of a column, which shows.
    EXPECT_EQ(seen("ABAB BABA -").Hash(), seen("AAAB BBBA -").Hash());
    EXPECT_NE(seen("ABAB BABA -").Hash(), seen("AABB AABB -").Hash());
}

TEST(Fingerprints, IgnoreColorsAndColumnOrderButNothingElse) {
    const auto of = [](const char* text) { return Fingerprint(LevelOf(text).columns); };
    // The same level with A as E, B as K and C as H, and its columns in another order. The next
    // two lines swap two rings and add an empty column.
    EXPECT_EQ(of("AABC BCCA BBAC -"), of("- KKEH EEKH KHHE"));
    EXPECT_NE(of("AABC BCCA BBAC -"), of("AABC BCCA BBCA -"));
    EXPECT_NE(of("AABC BCCA BBAC -"), of("AABC BCCA BBAC - -"));
}

TEST(TheMaker, RepeatsItselfForASeedButNeverRepeatsALevel) {
    const Recipe recipe{.colors = 5, .effort = 14};
    Maker maker;
    const MadeLevel first = maker.Make(recipe, Dice(7));

    EXPECT_NEAR(first.difficulty.Effort(), 14, 1);
    // A new Maker with the same seed gives the same level, while the used one remembers it and
    // must give another.
    EXPECT_EQ(Maker().Make(recipe, Dice(7)).data, first.data);
    EXPECT_NE(Fingerprint(maker.Make(recipe, Dice(7)).data.columns), Fingerprint(first.data.columns));
    EXPECT_EQ(Gameplay::ReadLevelLine(ToLine(first.data)).value().ConvertToLevelData(""), first.data);
}

} // namespace
} // namespace Tolva::Tests
