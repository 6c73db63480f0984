/*
 * Checks the rules of the board: what a tap lifts, moves or refuses, when a column or a level is
 * solved, how hidden rings come to light, and what the extra column and undo do. The tests build a
 * model from a short text, tap columns by index and compare the text that results; where the order
 * of notifications matters, EventLog records them. In these texts the last letter of a column is
 * its top ring, a lower-case letter is a hidden ring and a dash is an empty column.
 */
#include "engine/runtime/Random.h"
#include "gameplay/BoardText.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace Tolva::Tests {
namespace {

using namespace Gameplay;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down every event of a level and its columns; a column's begin with its index.
class EventLog {
public:
    // The handlers keep pointers to the columns and to this log, so both must stay where they are
    // for as long as events can come.
    explicit EventLog(const ILevelModel& level) {
        for (const IColumnModel* column : level.Columns()) {
            const auto note = [&](const Engine::Event<>& event, const char* name) {
                // Column and name are copied into the handler, because the loop variable and the
                // parameters of note are gone by the time an event arrives.
                subscriptions += event.Subscribe([=, this] { Add("{} {}", column->Index(), name); });
            };
            note(column->ColumnSelected(), "selected");
            note(column->ColumnDeselected(), "deselected");
            note(column->ColumnSolved(), "solved");
            note(column->ColumnUpdated(), "updated");
            note(column->ColumnSizeUpdated(), "grown");
            note(column->ItemRemoved(), "removed");
            note(column->ItemsMoved(), "moved");
            subscriptions += column->ItemAdded().Subscribe(
                [=, this](const ItemModelBase&, int place) { Add("{} added {}", column->Index(), place); });
        }
        subscriptions += level.ColumnSelected().Subscribe([this](auto& column) { Add("select {}", column.Index()); });
        subscriptions +=
            level.ColumnDeselected().Subscribe([this](auto& column) { Add("deselect {}", column.Index()); });
        subscriptions += level.ItemsMoved().Subscribe(
            [this](auto& from, auto& to, int count) { Add("move {} from {} to {}", count, from.Index(), to.Index()); });
        subscriptions += level.LevelCompleted().Subscribe([this] { Add("completed"); });
    }

    // Empties the log while handing it over, so each check sees only what has happened since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

private:
    template <typename... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        entries.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    std::vector<std::string> entries;
    // Declared after the entries and therefore destroyed before them, as the handlers write to
    // that list.
    Engine::Subscriptions subscriptions;
};

TEST(Moves, TakeAsMuchOfTheTopRunAsFits) {
    // In BAAA CAA the run is three rings long but one slot is free, so one ring moves. In AAAA A
    // three rings fill the other column and one stays behind, which turns 4 and 1 into 1 and 4.
    const std::pair<const char*, const char*> cases[] = {
        {"BAA A", "B AAA"},   {"BAAA CAA", "BAA CAAA"}, {"ABA -", "AB A"},
        {"BA B", "BA B"},     {"BA CCAA", "BA CCAA"},   {"AAAA -", "AAAA -"}, // Solved, so it cannot be lifted.
        {"AAAA A", "A AAAA"}, // Not solved while a fifth ring stands elsewhere.
    };
    for (const auto& [before, after] : cases) {
        const auto level = ModelOf(LevelOf(before));
        Tap(*level, {0, 1});
        EXPECT_EQ(TextOf(*level), after) << before;
        // A refused move must leave nothing in the history.
        EXPECT_EQ(level->History().CanUndo(), std::string(before) != after) << before;
    }
}

TEST(Taps, SelectPutBackAndRefuse) {
    const auto level = ModelOf(LevelOf("AB BA - CCCC"));
    EventLog log(*level);

    // Neither an empty column nor a solved one can be lifted from, so these taps raise no event at
    // all.
    Tap(*level, {2, 3});
    EXPECT_THAT(log.Take(), IsEmpty());
    Tap(*level, {0, 0});
    EXPECT_THAT(log.Take(), ElementsAre("0 selected", "select 0", "0 deselected", "deselect 0"));
    // B does not go onto A, so the second tap drops the selection and the third meets an empty
    // column with nothing in hand; were B still held, it would land there. Unlike a put-back, the
    // refusal raises the column's event but not the level's.
    Tap(*level, {0, 1, 2});
    EXPECT_THAT(log.Take(), ElementsAre("0 selected", "select 0", "0 deselected"));
}

TEST(Taps, CompleteTheLevelOnlyOnce) {
    const auto level = ModelOf(LevelOf("AA AA"));
    Tap(*level, {0});
    EventLog log(*level);

    Tap(*level, {1});
    // The place in an "added" entry counts within the move and not up the column: column 1 held
    // two rings already, yet the new ones are 0 and 1.
    EXPECT_THAT(log.Take(), ElementsAre("0 removed", "0 removed", "1 added 0", "1 added 1", "1 moved", "1 solved",
                                        "move 2 from 0 to 1", "completed"));
    level->History().Undo();
    EXPECT_THAT(log.Take(), ElementsAre("1 removed", "1 removed", "0 added 0", "0 added 1", "0 moved"));
    // A level once won stays won: the undo does not withdraw it, and solving the column again
    // raises no second completion.
    EXPECT_TRUE(level->IsCompleted());

    Tap(*level, {0, 1});
    EXPECT_THAT(log.Take(),
                testing::AllOf(testing::Contains("1 solved"), testing::Not(testing::Contains("completed"))));
}

TEST(QuestionColumns, UncoverARunAtATimeAndNeverCoverItAgain) {
    const auto level = ModelOf(LevelOf("ABBB CADD -", 4, LevelDisplayType::Question));
    EXPECT_EQ(TextOf(*level), "abbB cadD -");

    // The lift comes before the log starts, so the entries below cover the move alone.
    Tap(*level, {0});
    EventLog log(*level);
    // Three B rings stand together, but only the visible one moves. The run that is then on top,
    // both remaining B rings, is uncovered at once.
    Tap(*level, {2});
    EXPECT_EQ(TextOf(*level), "aBB cadD B");
    EXPECT_THAT(log.Take(),
                ElementsAre("0 removed", "0 updated", "2 added 0", "2 moved", "2 updated", "move 1 from 0 to 2"));

    level->History().Undo();
    EXPECT_EQ(TextOf(*level), "aBBB cadD -");
    // The same two taps now carry all three B rings, because the undo left them uncovered.
    Tap(*level, {0, 2});
    EXPECT_EQ(TextOf(*level), "A cadD BBB");
}

TEST(QuestionColumns, GiveUpNothingWhileTheTopRingIsHidden) {
    const auto level = ModelOf(LevelOf("AB -", 4, LevelDisplayType::Question));
    // The column starts with two rings in four slots. It is offered to the empty column twice, and
    // neither attempt moves a ring or reaches the history.
    Tap(*level, {0, 1, 0, 1});
    EXPECT_EQ(TextOf(*level), "aB -");
    EXPECT_FALSE(level->History().CanUndo());
}

TEST(QuestionColumns, GiveBackOnAnUndoWhatLandedAmongTheHiddenSlotsOfOneThatStartedPartFull) {
    const auto level = ModelOf(LevelOf("AB AAAB", 4, LevelDisplayType::Question));
    Tap(*level, {1, 0});
    ASSERT_EQ(level->Columns()[0]->Items().size(), 3U);

    level->History().Undo();
    std::string rings = TextOf(*level);
    // Case is dropped because play may have uncovered rings for good; what matters is that the
    // ring is back in column 1.
    std::ranges::transform(rings, rings.begin(), [](char letter) { return std::toupper(letter); });
    EXPECT_EQ(rings, "AB AAAB");
}

TEST(TheExtraColumn, GrowsASlotAtATimeAndIsSolvedOnlyAtFullHeight) {
    const auto level = ModelOf(LevelOf("A A", 2), 2);
    EXPECT_EQ(level->MaxColumnCount(), 3);

    // The extra column is there from the start but has no slot yet, so it refuses the ring.
    Tap(*level, {0, 2});
    EXPECT_EQ(TextOf(*level), "A A -");
    level->AddItem();
    // With one slot the first A fits and the second is refused. A single ring in the single slot
    // does not count as solved, since the full height is 2.
    Tap(*level, {0, 2, 1, 2});
    EXPECT_EQ(TextOf(*level), "- A A");

    EventLog log(*level);
    level->AddItem();
    level->AddItem();
    // Two calls give one event: the second finds the column at its full height and adds nothing.
    EXPECT_THAT(log.Take(), ElementsAre("2 grown"));
    EXPECT_EQ(level->ExtraItemsAvailable(), 0);
    Tap(*level, {1, 2});
    EXPECT_TRUE(level->IsCompleted());
}

TEST(TheExtraColumn, IsResumedWithItsRingsButGrowsNoMoreOnceTheBoosterIsWithdrawn) {
    const auto played = ModelOf(LevelOf("A A", 2), 2);
    played->AddItem();
    Tap(*played, {0, 2});

    const auto level = ResumedWithoutTheBooster(*played);
    // Has no effect here: the count stays at the one slot that was resumed together with its ring.
    level->AddItem();
    EXPECT_EQ(TextOf(*level), "- A A");
    EXPECT_EQ(level->Columns()[2]->Kind(), ColumnKind::Extra);
    EXPECT_EQ(level->ExtraItemsCount(), 1);
    Tap(*level, {2, 1});
    EXPECT_TRUE(level->IsCompleted());
}

TEST(Undo, LeadsBackToTheStartAfterAnyPlayAndNoRingIsEverLost) {
    const auto rings = [](const ILevelModel& level) {
        std::string text = TextOf(level);
        std::ranges::transform(text, text.begin(), [](char letter) { return std::toupper(letter); });
        return text;
    };
    // Dashes come and go as columns empty and fill, while the number of spaces between columns is
    // constant, so only the dashes have to be erased before comparing.
    const auto sorted = [](std::string text) {
        std::erase(text, '-');
        std::ranges::sort(text);
        return text;
    };

    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        Engine::Random random(seed);
        // Even and odd seeds alternate between the two display types. The board has four rings of
        // each of five colours.
        const auto level =
            ModelOf(LevelOf("ABCD BBEA CDEE DACC EDBA - -", 4, static_cast<LevelDisplayType>(seed % 2)), 4);
        const std::string start = rings(*level);
        for (int step = 0; step < 500; ++step) {
            if (random.Chance(0.05F)) {
                level->Deselect();
                level->History().Undo();
            } else if (random.Chance(0.01F)) {
                level->AddItem();
            } else {
                // The range covers the seven columns of the board and the extra one.
                Tap(*level, {random.Range(0, 8)});
            }
            ASSERT_EQ(sorted(rings(*level)), sorted(start));
            for (const IColumnModel* column : level->Columns()) {
                ASSERT_LE(std::ssize(column->Items()), column->AvailableItemsCount());
            }
        }
        while (level->History().CanUndo()) {
            level->History().Undo();
        }
        // An empty extra column reads as a dash however many slots it has, so slots added on the
        // way do not disturb the comparison.
        EXPECT_EQ(rings(*level), start) << "seed " << seed;
    }
}

} // namespace
} // namespace Tolva::Tests
