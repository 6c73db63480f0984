/*
 * Checks how levels are read from lines of text, pooled, saved and put in random order. A pool
 * reads its source through a callback and hands out lines, which are then parsed one by one into
 * level data. The long-text tests feed it generated streams to show that its limits on line
 * length, text length and level count hold while reading, not after.
 */
#include "engine/runtime/Random.h"
#include "gameplay/BoardText.h"
#include "gameplay/levels/data/LevelConfig.h"
#include "gameplay/levels/data/LevelJson.h"
#include "gameplay/levels/data/PlayableLevel.h"
#include "gameplay/levels/providers/RandomOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <streambuf>

namespace Tolva::Tests {
namespace {

using namespace Gameplay;

TEST(LevelLines, ListEachColumnFromTheTopDown) {
    // Segments run from the top down while the expected text runs from the bottom up: two of
    // colour 3 over one of colour 1 become BDD. The segment of size -1 adds nothing, and the
    // unknown key and the trailing carriage return are passed over.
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
    // A null line is no level but no error either, unlike the malformed lines of the next test.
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
        return std::make_unique<std::istringstream>("\na\r\n\n \nb");
    };
    const LevelAsset asset(LevelProviderType::Standard, "standard.jsonl", read,
                           {.takeCountType = TakeCountType::LevelsCount});

    EXPECT_THAT(asset.TextLines(), testing::ElementsAre("a\r", " ", "b"));
    EXPECT_EQ(asset.RandomTakeLastLevelsCount(), 3);
    EXPECT_EQ(reads, 1);
    // Places count the kept lines, from zero: index 2 is the third kept line, although it is the
    // fifth of the source.
    EXPECT_EQ(asset.Where(2), "standard.jsonl, line 3");
}

/// A text of any length that takes no memory: `head`, then `body` over and over for `length` bytes, then `tail`.
class LongText final : public std::streambuf {
public:
    LongText(std::string head, std::string body, size_t length, std::string tail)
        : head(std::move(head)), body(std::move(body)), length(length), tail(std::move(tail)) {}

    /// How much of it has been read.
    size_t Given() const { return given; }

protected:
    // The stream calls this when its buffer is used up. Each call refills the same piece, which
    // stays below 4096 bytes plus one body, unless the head is longer.
    int_type underflow() override {
        piece.clear();
        if (given == 0) {
            piece = head;
        }
        for (; piece.size() < 4096 && bodyGiven < length; bodyGiven += body.size()) {
            piece += body;
        }
        // The tail waits for a call in which the body has nothing left, and the flag lets it out
        // once. The next call finds the piece empty and reports the end.
        if (piece.empty() && !isTailGiven) {
            piece = tail;
            isTailGiven = true;
        }
        given += piece.size();
        setg(piece.data(), piece.data(), piece.data() + piece.size());
        // to_int_type keeps a byte of 255 from being taken for the end of the text where char is
        // signed.
        return piece.empty() ? traits_type::eof() : traits_type::to_int_type(piece.front());
    }

private:
    std::string head, body;
    size_t length;
    std::string tail;
    std::string piece;
    size_t given = 0, bodyGiven = 0;
    bool isTailGiven = false;
};

TEST(PoolTexts, KeepNothingOfALineTooLongForALevelAndStopWhereNoPoolCouldGoOn) {
    const std::string column = R"({"segments":[{"colorId":1,"size":4}],"maxSegmentsCount":4},)";
    const auto poolOf = [](LongText& text) {
        // The stream only borrows the buffer, so the text must outlive the pool. A buffer that has
        // been read does not start over.
        return LevelAsset(LevelProviderType::Standard, "standard.jsonl",
                          [&] { return std::make_unique<std::istream>(&text); });
    };

    // A million columns: the line is read past, and none of it is held.
    LongText millionColumns("{}\n{\"Flasks\":[", column, column.size() * 1'000'000, "]}\n{}");
    // At 59 bytes a column this is some 59 million bytes, under the 64 MiB limit of a whole text,
    // so only the line's length is at fault. An empty entry stays in its place and the lines after
    // it keep their numbers.
    const LevelAsset pool = poolOf(millionColumns);
    EXPECT_THAT(pool.TextLines(), testing::ElementsAre("{}", std::nullopt, "{}"));

    // Without an end, of one line or of many, the reading stops once a pool could hold no more.
    const size_t unending = std::numeric_limits<size_t>::max();
    const struct {
        std::string body;
        const char* fault;
        size_t mostRead;
    } cases[] = {
        {column, "standard.jsonl cannot be read: it is longer than 64 MiB", LevelAsset::LONGEST_TEXT},
        {"{}\n", "standard.jsonl cannot be read: it holds more than 100000 levels", 3 * LevelAsset::MOST_LEVELS},
    };
    for (const auto& [body, fault, mostRead] : cases) {
        LongText endless("", body, unending, "");
        EXPECT_THAT([&] { poolOf(endless).TextLines(); }, testing::ThrowsMessage<UnplayableLevelError>(fault));
        // The reader may finish a line and has its input in pieces of about 4096 bytes, so both
        // are allowed on top of the limit.
        EXPECT_LE(endless.Given(), mostRead + LevelAsset::LONGEST_LINE + 4096) << fault;
    }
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

    // Compared as exact text as well as read back, since a renamed or reordered key would survive
    // a round trip but not match states already stored.
    EXPECT_EQ(WriteLevelState(state), text);
    EXPECT_EQ(ReadLevelState(text), state);
}

TEST(RandomOrders, ShuffleTheTailAndKeepItsLastLevelsForTheEnd) {
    Engine::SeedSource seeds(1);
    std::vector<int> order = RandomUtils::RandomizedLevelsIndexes(500, 100, 20, seeds);

    ASSERT_EQ(order.size(), 100U);
    // The last 100 of 500 levels are 400 to 499. The first 80 places must hold 400 to 479 and the
    // last 20 must hold 480 to 499. Each part is sorted on its own, so a level that crossed
    // between them breaks the run counted below.
    for (const std::span part : {std::span(order).first(80), std::span(order).last(20)}) {
        EXPECT_FALSE(std::ranges::is_sorted(part));
        std::ranges::sort(part);
    }
    for (int place = 0; const int index : order) {
        EXPECT_EQ(index, 400 + place++);
    }
    // Twenty levels cannot be kept for the end of an order of ten.
    EXPECT_THROW(RandomUtils::RandomizedLevelsIndexes(500, 10, 20, seeds), std::invalid_argument);
}

} // namespace
} // namespace Tolva::Tests
