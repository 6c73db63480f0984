/*
 * Runs over the levels in the shipped pools and checks that they can be won, are well formed and
 * differ from each other, and that the question and standard pools keep to their intended
 * difficulty. The solver, the bot and the fingerprint work on the raw level data, while the game's
 * own model confirms the solutions and the column rules.
 */
#include "gameplay/BoardText.h"
#include "gameplay/ShippedPools.h"
#include "gameplay/levels/data/PlayableLevel.h"
#include "levels/Bot.h"
#include "levels/Fingerprint.h"
#include "levels/Solver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace Tolva::Tests {
namespace {

using namespace Gameplay;

TEST(ShippedLevels, CanAllBeWonByTapsWithoutABooster) {
    std::map<std::string, size_t> counts;
    for (const auto& [name, pool] : ShippedPools()) {
        for (const LevelData& data : pool) {
            const auto solution = LevelMaker::Solve(LevelMaker::Board(data));
            ASSERT_TRUE(solution) << data.id;
            // The solver has a board of its own, so its moves are played again as taps on the
            // game's model; if the two disagreed about the rules, the level would not end up
            // completed.
            const auto level = ModelOf(data);
            for (const LevelMaker::Move move : *solution) {
                Tap(*level, {move.from, move.to});
            }
            ASSERT_TRUE(level->IsCompleted()) << data.id;
            ++counts[name];
        }
    }
    // A pool that is missing or empty gets no entry in the counts, so comparing whole maps catches
    // that as well as a wrong size.
    const decltype(counts) expected{{"default/Tutorial", 3},           {"default/Standard", 1000},
                                    {"default/Question", 150},         {"default/SpecialCustom", 60},
                                    {"default/SpecialHorizontal", 60}, {"gentle/Standard", 200}};
    EXPECT_EQ(counts, expected);
}

TEST(ShippedLevels, FitTheBoardStartUnsolvedAndAreAllDifferent) {
    // One set serves all pools, so a board repeated in another pool fails too. Only the columns
    // are fingerprinted; a new id alone does not make a level different.
    std::set<std::uint64_t> fingerprints;
    for (const auto& [name, pool] : ShippedPools()) {
        const bool isSpecial = name.find("Special") != std::string::npos;
        for (const LevelData& data : pool) {
            SCOPED_TRACE(data.id);
            ASSERT_TRUE(fingerprints.insert(LevelMaker::Fingerprint(data.columns)).second);
            ASSERT_EQ(FaultOf(data), std::nullopt); // As the game checks each level that it reads.
            ASSERT_LE(data.columns.size(), 14U);
            ASSERT_EQ(data.layoutType != 0, isSpecial);
            const auto level = ModelOf(data);
            for (const IColumnModel* column : level->Columns()) {
                ASSERT_FALSE(column->IsSolved());
                const int height = column->MaxItemsCount();
                ASSERT_TRUE(isSpecial ? height >= 3 && height <= 6 : height == 4);
                ASSERT_TRUE(std::ranges::all_of(column->Items(), [](auto& ring) { return ring->ColorId() < 12; }));
            }
        }
    }
}

TEST(ShippedLevels, ForgiveAPlayerWhoCannotSeeTheHiddenRings) {
    // The fixed seed keeps the win rates, and so the verdict, the same from run to run.
    LevelMaker::Dice dice(2024);
    const auto pools = ShippedPools(LevelProviderType::Question);
    for (const LevelData& data : pools.at("default/Question")) {
        EXPECT_EQ(data.levelDisplayType, LevelDisplayType::Question) << data.id;
        for (const Column& column : data.columns) {
            EXPECT_TRUE(column.items.empty() || std::ssize(column.items) == column.maxItemsCount) << data.id;
        }
        EXPECT_GE(LevelMaker::BotWinRate(LevelMaker::Board(data), 200, dice), 0.25) << data.id;
    }
}

TEST(ShippedLevels, ClimbGentlyAndThenComeInWaves) {
    const auto pools = ShippedPools(LevelProviderType::Standard);
    const auto categoriesOf = [&](const char* name) {
        std::vector<int> categories;
        std::ranges::transform(pools.at(name), std::back_inserter(categories), &LevelData::difficultyCategory);
        return categories;
    };
    const std::vector<int> standard = categoriesOf("default/Standard");
    const std::vector<int> gentle = categoriesOf("gentle/Standard");

    EXPECT_EQ(standard[0], 1);
    EXPECT_GE(standard[49], 4);
    // The opening fifty climb from 1 to at least 4, and neighbours differ by one category at most,
    // up or down.
    for (size_t index = 1; index < 50; ++index) {
        EXPECT_LE(std::abs(standard[index] - standard[index - 1]), 1) << index;
    }
    // Each window of eight must hold a drop of two or more between neighbours: 5 followed by 3
    // counts, 5 followed by 4 does not.
    for (size_t index = 50; index + 8 < standard.size(); ++index) {
        const auto window = std::span(standard).subspan(index, 8);
        EXPECT_NE(std::ranges::adjacent_find(window, [](int hard, int next) { return next <= hard - 2; }), window.end())
            << "no easy level follows a hard one after " << index;
    }
    // The gentle pool has 200 levels, so it is weighed against the first 200 standard ones.
    // Multiplying comes before dividing because 3 / 4 alone is 0 in integers; a sum of 701 gives
    // 2103 / 4 = 525.
    EXPECT_LT(std::reduce(gentle.begin(), gentle.end()), std::reduce(standard.begin(), standard.begin() + 200) * 3 / 4);
}

} // namespace
} // namespace Tolva::Tests
