#include "engine/runtime/Random.h"
#include "gameplay/BoardText.h"
#include "gameplay/levels/data/LevelConfig.h"
#include "gameplay/levels/data/LevelJson.h"
#include "gameplay/levels/providers/RandomOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace Tolva::Tests {
namespace {

using namespace Gameplay;

TEST(LevelLines, ListEachColumnFromTheTopDown) {
    const auto line = ReadLevelLine(
        R"({"Flasks":[{"segments":[{"colorId":3,"size":2},{"colorId":5,"size":-1},{"colorId":1,"size":1}],)"
        R"("maxSegmentsCount":4},{"segments":[],"maxSegmentsCount":4}],"FirstMovesHint":[{"colorId":3,"size":2}],)"
        R"("DifficultyCategory":7,"LevelType":1,"Layout":104,"Author":"nobody"})"
        "\r");

    LevelData expected = LevelOf("BDD -", 4, LevelDisplayType::Question);
    expected.firstMovesHint = {{3, 2}};
    expected.difficultyCategory = 7;
    expected.layoutType = 104;
    EXPECT_EQ(line.value().ConvertToLevelData("test"), expected);
    EXPECT_EQ(ReadLevelLine("{}").value().ConvertToLevelData(""), LevelData());
    EXPECT_FALSE(ReadLevelLine("null"));
}

TEST(LevelLines, ThatAreMalformedAreErrors) {
    for (const char* line : {" ", "{", "[]", "4", R"({"Flasks":{}})", R"({"Flasks":[null]})", R"({"Layout":"1"})",
                             R"({"Layout":1.5})", R"({"Flasks":[{"segments":[{"size":2000000000}]}]})"}) {
        EXPECT_THROW(ReadLevelLine(line), std::runtime_error) << line;
    }
}

TEST(PoolTexts, AreReadOnceAndLoseOnlyTheirEmptyLines) {
    int reads = 0;
    const auto read = [&] {
        ++reads;
        return "\na\r\n\n \nb\n";
    };
    const LevelAsset asset(LevelProviderType::Standard, read, {.takeCountType = TakeCountType::LevelsCount});

    EXPECT_THAT(asset.TextLines(), testing::ElementsAre("a\r", " ", "b"));
    EXPECT_EQ(asset.RandomTakeLastLevelsCount(), 3);
    EXPECT_EQ(reads, 1);
}

TEST(SavedStates, KeepTheirStoredForm) {
    LevelState state{LevelOf("B", 2), {{{{}, 2, 0}, {{{1}}, 1, -1}}}, {{0, 1, 1, 1}}};
    state.initialData.firstMovesHint = {{1, 2}};
    const std::string text =
        R"({"InitialData":{"id":"test","columns":[{"items":[{"colorId":1}],"maxItemsCount":2,"hiddenItemsCount":-1}],)"
        R"("firstMovesHint":[{"colorId":1,"size":2}],"difficultyCategory":-1,"levelDisplayType":0,"layoutType":0},)"
        R"("Columns":[{"items":[],"maxItemsCount":2,"hiddenItemsCount":0},)"
        R"({"items":[{"colorId":1}],"maxItemsCount":1,"hiddenItemsCount":-1}],)"
        R"("UndoHistory":[{"FromIndex":0,"ToIndex":1,"Count":1,"ColorId":1}]})";

    EXPECT_EQ(WriteLevelState(state), text);
    EXPECT_EQ(ReadLevelState(text), state);
}

TEST(RandomOrders, ShuffleTheTailAndKeepItsLastLevelsForTheEnd) {
    Engine::SeedSource seeds(1);
    std::vector<int> order = RandomUtils::RandomizedLevelsIndexes(500, 100, 20, seeds);

    ASSERT_EQ(order.size(), 100U);
    for (const std::span part : {std::span(order).first(80), std::span(order).last(20)}) {
        EXPECT_FALSE(std::ranges::is_sorted(part));
        std::ranges::sort(part);
    }
    for (int place = 0; const int index : order) {
        EXPECT_EQ(index, 400 + place++);
    }
    EXPECT_THROW(RandomUtils::RandomizedLevelsIndexes(500, 10, 20, seeds), std::invalid_argument);
}

} // namespace
} // namespace Tolva::Tests
