/*
 * Plays levels through the game's flow and checks which level comes next, what survives a restart
 * and how bad data is reported. The fixture's two helpers drive whole runs: they play levels one
 * after another, restart in the middle of each and return the ids won, which the tests compare
 * with the expected order. Other tests disturb the store, the remote config, the signals or the
 * pools, and read the outcome from the level in play, the stored keys and the completion counters.
 * The last few build providers straight from text and expect an exception that names the pool.
 */
#include "gameplay/LevelFlowTest.h"

#include <fmt/ranges.h>

#include <climits>
#include <set>

namespace Tolva::Tests {
namespace {

using namespace Gameplay;
using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Ids = std::vector<std::string>;

class Progression : public LevelFlowTest {
protected:
    /// Each level is interrupted after its first move, and has to be there again after the restart.
    Ids PlayMain(int count) {
        Ids ids;
        while (std::ssize(ids) < count) {
            Levels().LoadLevel();
            // Moving a ring from column 0 to column 2 leaves a board unlike a fresh one, so the
            // comparison after the restart can tell a resumed level from one begun again.
            Tap(Level(), {0, 2});
            const std::string id = Level().Id();
            const std::string board = TextOf(Level());
            Restart();
            EXPECT_EQ(Level().Id(), id);
            // Ordinary levels must show the saved board and tutorial levels must not: a tutorial
            // level comes back with the same id but without the move made before the restart.
            EXPECT_EQ(TextOf(Level()) == board, !Levels().IsTutorial()) << id;
            ids.push_back(Win());
        }
        return ids;
    }

    // After the restart the mode must report a level in progress, and a second Play() resumes it
    // with the move in place. The game type ends on Default, so the next round and the caller both
    // start outside the special mode.
    Ids PlaySpecial(int count) {
        Ids ids;
        while (std::ssize(ids) < count) {
            // Read before playing, because winning moves the cursor on; the id won has to be the
            // one that was on offer.
            const std::string offered = flow->SpecialLevels().LevelIndex().id;
            flow->SpecialMode().Play();
            Tap(Level(), {0, 2});
            Restart();
            EXPECT_TRUE(flow->SpecialMode().IsLevelInProgress());
            flow->SpecialMode().Play();
            // The B taken from column 0 stands alone in column 2; a level begun again would have
            // that column empty.
            EXPECT_EQ(TextOf(Level()), "ABA BABA B - -");
            ids.push_back(Win());
            EXPECT_EQ(ids.back(), offered);
            EXPECT_FALSE(flow->SpecialMode().IsLevelInProgress());
            flow->GameTypes().SetGameType(GameType::Default);
        }
        return ids;
    }

    // The numbers are pool types: by the expectations below, 3 draws on the custom pool and 4 on
    // the horizontal one. The first list is followed once, and then the second is repeated.
    void SetSpecialOrder(std::vector<int> initial, std::vector<int> frequency) {
        remote.Set("special_mode_config", {{"initial_level_order", initial}, {"frequency_level_order", frequency}});
    }
};

TEST_F(Progression, RunsThroughEveryMainPoolAcrossRestarts) {
    // The first question comes at level 5 and then one every four levels, so at 5, 9, 13 and 17. A
    // question replaces the standard level due there instead of pushing it back, which is why
    // default_1 is missing from the run.
    SetQuestions(5, 4);
    EXPECT_EQ(Levels().LevelIndex(), (LevelIndex{"", 1}));

    EXPECT_THAT(PlayMain(9), ElementsAre("tutorial_1", "tutorial_2", "tutorial_3", "default_0", "question_0",
                                         "default_2", "default_3", "default_4", "question_1"));
    // The first round of the tail keeps the level just played for last; later rounds mix it in.
    const auto notLast = AnyOf("default_2", "default_3");
    EXPECT_THAT(PlayMain(3), ElementsAre(notLast, notLast, "default_4"));
    // Levels 13 and 17 form a second round of the two question levels: their order is free, but
    // both must appear.
    const Ids firstQuestion = PlayMain(1);
    // Levels 14 to 16 are one full round of the tail, so each of its three levels comes exactly
    // once.
    EXPECT_THAT(PlayMain(3), UnorderedElementsAre("default_2", "default_3", "default_4"));
    EXPECT_THAT((Ids{firstQuestion[0], PlayMain(1)[0]}), UnorderedElementsAre("question_0", "question_1"));
    // The runs add up to 9 + 3 + 1 + 3 + 1 wins, and the count has to survive the restart in each
    // of them.
    EXPECT_EQ(flow->Stats().TotalLevelsCompleted(), 17);
}

TEST_F(Progression, RunsThroughTheSpecialPoolsInTheRemoteOrder) {
    SetSpecialOrder({3, 3, 4}, {4, 3}); // The cycle is indexed by the total, so it enters at its second member.
    // Totals 0 to 2 use the initial list. At total 3 the cycle gives 3 % 2 = 1, its second entry,
    // so custom levels come at 3, 5 and 7 and horizontal ones at 4 and 6.
    const Ids ids = PlaySpecial(8);

    EXPECT_THAT(std::span(ids).first(3), ElementsAre("special_custom_0", "special_custom_1", "special_horizontal_0"));
    EXPECT_EQ(ids[4], "special_horizontal_1");
    EXPECT_THAT((Ids{ids[3], ids[5]}), UnorderedElementsAre("special_custom_0", "special_custom_1"));
    EXPECT_THAT(ids[6], testing::StartsWith("special_horizontal_"));
    // Five custom levels were played, yet the cursor rests at 2, the size of the pool: once both
    // levels have been served in order, later picks are repeats and leave it alone.
    EXPECT_EQ(Store().LoadInt("special_.SpecialCustom.current_index", -1), 2);
    EXPECT_EQ(flow->Stats().GetTotalLevelsCompletedCount(GameType::Special), 8);
    EXPECT_EQ(Levels().TotalLevelIndex(), 0);
}

TEST_F(Progression, CountsQuestionSlotsFromTheirFirstLevelWhereverThatIs) {
    // In the first case a frequency of 0 acts as a gap of three, from level 5 to level 8. In the
    // second the slots are levels 2, 6 and 10; level 2 belongs to the tutorial but still uses up
    // question_0, so level 6 gives question_1. In the third, INT_MIN + INT_MAX is -1 and the slot
    // after that is about two thousand million levels on, so neither level loaded is a question.
    const struct {
        int firstLevel;
        int frequency;
        Ids ids; // From the first level after the tutorial.
    } cases[] = {
        {5, 0, {"default_0", "question_0", "default_2", "default_3", "question_1"}},
        {2, 4, {"default_0", "default_1", "question_1", "default_3"}},
        {INT_MIN, INT_MAX, {"default_0", "default_1"}},
    };
    for (const auto& [firstLevel, frequency, ids] : cases) {
        SetQuestions(firstLevel, frequency);
        // The index is zero-based and starts again for each case, so the first id always belongs
        // to level 4.
        for (int index = FIRST_STANDARD; const std::string& id : ids) {
            Levels().LoadLevelWithIndex(index++);
            EXPECT_EQ(Level().Id(), id) << firstLevel;
        }
    }
}

TEST_F(Progression, TellsOfACompletionBeforeItAdvances) {
    Levels().LoadLevelWithIndex(1);
    EXPECT_EQ(Level().Columns().size(), 4U) << "the second tutorial level has no extra column";
    int completions = 0;
    // The handler runs while Win() is at work, so it sees the state at the moment of the event:
    // index 1 is level number 2, and the cursor must not have moved on to the third level yet.
    const auto subscription = Levels().LevelCompleted().Subscribe([&] {
        ++completions;
        EXPECT_EQ(Levels().LevelIndex(), (LevelIndex{"tutorial_2", 2}));
        EXPECT_EQ(context.CompletedLevelIndex(), Levels().LevelIndex());
        EXPECT_EQ(context.CompletedGameType(), GameType::Default);
    });

    Win();
    Levels().LoadLevel();
    // Without this count the test would pass even if the event did not fire, since the other
    // expectations sit inside the handler.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TextOf(Level()), START);
}

TEST_F(Progression, LeavingASpecialLevelSkipsItAndResumesTheMainOne) {
    Levels().SkipTutorial();
    // The main level gets a different move from the special one below, so the board seen after
    // Exit() shows whose state came back.
    Tap(Level(), {1, 3});
    flow->SpecialMode().Play();
    Tap(Level(), {0, 2});
    Levels().SaveLevelState();

    flow->SpecialMode().SkipLevel();
    flow->SpecialMode().Exit();

    EXPECT_EQ(TextOf(Level()), "ABAB BAB - A -");
    // Skipping moves the special cursor on but does not count as a completed level.
    EXPECT_EQ(flow->SpecialLevels().TotalLevelIndex(), 1);
    EXPECT_EQ(flow->Stats().GetTotalLevelsCompletedCount(GameType::Special), 0);
    // The default "absent" tells a missing key from one that holds a value.
    EXPECT_EQ(Store().LoadString("special_game_saved_state", "absent"), "");
}

TEST_F(Progression, SettingTheActiveGameTypeAgainSavesTheLevelAndFollowsItOnce) {
    Levels().SkipTutorial();
    Tap(Level(), {0, 2});
    int loads = 0;
    const auto subscription = Levels().LevelLoaded().Subscribe([&] { ++loads; });

    // The type is Default already. Setting it again must still save the level in play, and must
    // not make the flow follow the same levels twice, which would turn the single load below into
    // two notifications.
    flow->GameTypes().SetGameType(GameType::Default);
    EXPECT_NE(Store().LoadString("game_saved_state", ""), "");
    Levels().LoadLevel();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(TextOf(Level()), "ABA BABA B - -");
}

TEST_F(Progression, FollowsAChangeOfConfigFromTheNextLevel) {
    Levels().LoadLevelWithIndex(FIRST_STANDARD + 5);
    remote.Set("level_config_id", "short");

    std::set<std::string> ids;
    // The short config has two standard levels, so an offset of 2 or more is past its end and
    // these loads repeat one or the other. The set sorts the ids, which lets ElementsAre compare
    // them in a fixed order.
    for (int index = FIRST_STANDARD + 2; index < FIRST_STANDARD + 8; ++index) {
        Levels().LoadLevelWithIndex(index);
        ids.insert(Level().Id());
    }
    EXPECT_THAT(ids, ElementsAre("default_0", "default_1"));
    Levels().LoadLevelWithIndex(0);
    EXPECT_EQ(Level().Id(), "tutorial_1") << "from the fallback";

    // An id that matches no config brings the pool of five back into use, so offset 4 reaches
    // default_4.
    remote.Set("level_config_id", "unheard of");
    Levels().LoadLevelWithIndex(FIRST_STANDARD + 4);
    EXPECT_EQ(Level().Id(), "default_4");
}

TEST_F(Progression, ObeysTheTestersSignals) {
    signals.Fire<DebugSkipTutorialSignal>();
    signals.Fire<DebugPass100LevelsSignal>();
    signals.Fire<DebugLevelCompleteSignal>();
    // Three tutorial levels skipped, 100 passed and one completed: 3 + 100 + 1.
    EXPECT_EQ(Levels().TotalLevelIndex(), 104);

    // The signal carries a zero-based index: 5 less the three tutorial levels gives default_2.
    signals.Fire(DebugMoveToLevelSignal{5});
    EXPECT_EQ(Level().Id(), "default_2");
    signals.Fire<DebugBack20LevelsSignal>();
    EXPECT_EQ(Level().Id(), "tutorial_1");
    // The cursor stops at the first level, but the statistics take the whole step: 5 - 20 = -15.
    EXPECT_EQ(flow->Stats().TotalLevelsCompleted(), -15);
}

TEST_F(Progression, WalksTheSpecialCursorsBackToWhereTheyWere) {
    // With custom as the one type in the cycle, every step moves the cursors of that pool. Of
    // three steps, two use up the pool in order and the third falls to its random twin.
    SetSpecialOrder({}, {3});
    flow->SpecialMode().Play();
    for (const int far : {3, 100}) { // The second wraps the twin's cursor, so it has too few steps to give back.
        Levels().MoveLevelsBy(far);
        // This is far more steps back than were made forward, so both cursors have to stop at 0
        // instead of going negative.
        Levels().MoveLevelsBy(-1000);
        EXPECT_EQ(Levels().LevelIndex(), (LevelIndex{"special_custom_0", 1}));
        EXPECT_EQ(Store().LoadInt("special_.SpecialCustom.current_index", -1), 0);
        EXPECT_EQ(Store().LoadInt("special_custom_game_random_level_index", -1), 0);
    }
}

TEST_F(Progression, ReachesALevelWhateverTheStoreHolds) {
    // Each number is stored together with each text, 24 combinations in all. The texts cover
    // broken JSON, a bare number, a fraction, indexes outside the pool such as 99 and -1, and an
    // object where a list may be expected.
    for (const int number : {INT_MIN, -1, 20, INT_MAX}) {
        for (const char* text : {"{", "7", "[0.5]", "[2,3,99]", "[-1,2,3]", R"({"a":2,"b":3,"c":4})"}) {
            SCOPED_TRACE(fmt::format("{} and {}", number, text));
            Store().InOneCommit([&] {
                for (const char* key :
                     {"game_total_level_index", "game_special_total_level_index", "game_random_level_index",
                      "special_.SpecialCustom.current_index", "special_custom_game_random_level_index"}) {
                    Store().Save(key, number);
                }
                for (const char* key : {"game_random_level_indexes", "special_custom_game_random_level_indexes",
                                        "total_completed_levels_count", "game_saved_state"}) {
                    Store().Save(key, text);
                }
            });
            Launch();
            Levels().LoadLevel();
            // Negative totals lead to tutorial_1, while 20 and INT_MAX lie past the standard pool
            // and land in its repeating tail.
            EXPECT_THAT(Win(), AnyOf("tutorial_1", "default_2", "default_3", "default_4"));
            // With INT_MAX stored, this also shows that a win does not overflow the total into a
            // negative number.
            EXPECT_GT(Levels().TotalLevelIndex(), 0);
            flow->SpecialMode().Play();
            Win();
            // One main win and one special win: nothing from the damaged count may be added, not
            // even the 2 + 3 + 4 of the object.
            EXPECT_EQ(flow->Stats().TotalLevelsCompleted(), 2);
        }
    }
}

TEST_F(Progression, ReportsALevelThatCannotBePlayedWhereverItIsLoadedAndKeepsTheOneInPlay) {
    using enum LevelProviderType;
    Launch({"default",
            {{"default",
              {Pool(Tutorial, 3), LevelAsset(Standard, "standard.jsonl", TextReading("")), Pool(Question, 2),
               LevelAsset(SpecialCustom, "custom.jsonl", TextReading("")),
               LevelAsset(SpecialHorizontal, "horizontal.jsonl", TextReading(""))}}}});
    Levels().LoadLevel();
    // The list has to be empty here, so that the four messages below come from the four calls that
    // follow: the first standard level, the custom level on entering the special mode, the
    // standard level again on leaving it, and the next standard level after the move.
    ASSERT_THAT(unplayable, testing::IsEmpty());

    Levels().LoadLevelWithIndex(FIRST_STANDARD);
    flow->SpecialMode().Play();
    flow->SpecialMode().Exit();
    Levels().MoveLevelsBy(1);

    EXPECT_THAT(unplayable, ElementsAre("standard.jsonl has no levels", "custom.jsonl has no levels",
                                        "standard.jsonl has no levels", "standard.jsonl has no levels"));
    EXPECT_EQ(Level().Id(), "tutorial_1");
}

TEST_F(Progression, RefusesALineThatCannotBePlayedNamingItsPoolAndLine) {
    const auto column = [](const char* segments, int capacity) {
        return fmt::format(R"({{"segments": [{}], "maxSegmentsCount": {}}})", segments, capacity);
    };
    const std::string red = R"({"colorId": 0, "size": 2})";
    const std::string blue = R"({"colorId": 1, "size": 2})";
    // Two red and two blue rings: a pair of such columns has four of each colour, just enough to
    // fill one column of 4 with each.
    const std::string mixed = column((red + "," + blue).c_str(), 4);
    const auto level = [&](const std::string& columns, int type = 0) {
        return fmt::format(R"({{"LevelType": {}, "Flasks": [{}]}})", type, columns);
    };
    // The refused lines aim at one rule each. For example, red, red and blue make 6 rings in a
    // column of 4, while mixed beside a lone red has 4 red rings but only 2 blue, too few to fill
    // a column of 4.
    const struct {
        std::string line;
        const char* fault; // Empty for a line that can be played.
    } cases[] = {
        {level(mixed + "," + mixed + "," + column("", 4)), ""},
        {level(mixed + "," + mixed, 1), ""},
        {level(column(red.c_str(), 2) + "," + column(blue.c_str(), 3)), ""}, // A taller column may stay empty.
        {"null", "it is null"},
        {"{\"Flasks\": [", "malformed JSON"},
        {"{}", "it has no columns"},
        {level(""), "it has no columns"},
        {level(column("", 4)), "it has no rings"},
        {level(mixed + "," + mixed, 2), "it has an unknown display type"},
        {level(column(R"({"colorId": 99, "size": 4})", 4)), "it has an unknown colour"},
        {level(column(R"({"colorId": -1, "size": 4})", 4)), "it has an unknown colour"},
        {level(column(red.c_str(), 1000000000)), "it has an impossible capacity"},
        {level(column(red.c_str(), 0)), "it has an impossible capacity"},
        {level(column((red + "," + red + "," + blue).c_str(), 4) + "," + column("", 4)),
         "it has a column that cannot hold its rings"},
        {level(mixed + "," + column(red.c_str(), 4)), "it has a colour that fills no column"},
        {level(column((red + "," + red).c_str(), 4) + "," + column("", 4)), "it has nothing left to play"},
        {level(fmt::format("{}", fmt::join(std::vector(15, column("", 4)), ","))), "it has too many columns"},
        {level(fmt::format("{}", fmt::join(std::vector(100'000, mixed), ","))), "it is longer than any level"},
    };
    for (const auto& line : cases) {
        // The null line in front is itself unplayable, so a playable second line also shows that
        // asking for index 1 does not refuse the pool because of index 0.
        const LevelAsset pool(LevelProviderType::Question, "question.jsonl", TextReading("null\n" + line.line));
        const LevelTextAssetProvider texts({"only", {{"only", {pool}}}}, remote);
        BasicLevelProvider provider(texts, LevelProviderType::Question, "");
        if (*line.fault == '\0') {
            EXPECT_NO_THROW(provider.GetLevelByIndex(1)) << line.line;
        } else {
            EXPECT_THAT(
                [&] { provider.GetLevelByIndex(1); },
                testing::ThrowsMessage<UnplayableLevelError>(testing::AllOf(
                    testing::StartsWith("question.jsonl, line 2 cannot be played: "), testing::HasSubstr(line.fault))))
                << line.line;
        }
    }
}

TEST_F(Progression, RefusesALevelThatOffersNoMoveEvenWithTheExtraColumnWhereThereIsOne) {
    // Two full sticks of two slots, of alternating colours: a ring can go only onto an extra column.
    const std::string full =
        R"({"segments": [{"colorId": 0, "size": 1}, {"colorId": 1, "size": 1}], "maxSegmentsCount": 2})";
    const std::string flipped =
        R"({"segments": [{"colorId": 1, "size": 1}, {"colorId": 0, "size": 1}], "maxSegmentsCount": 2})";
    // Each colour has two rings for columns of two, and neither column is solved, so the lack of a
    // move is the one fault left to find.
    const std::string stuck = fmt::format(R"({{"Flasks": [{}, {}]}})", full, flipped);
    const std::string roomy =
        fmt::format(R"({{"Flasks": [{}, {}, {{"segments": [], "maxSegmentsCount": 1}}]}})", full, flipped);
    // The stuck board is placed at indexes 0, 2 and 3 so that the same board is tried at different
    // positions in the pool.
    const std::string text = fmt::format("{0}\n{1}\n{0}\n{0}", stuck, roomy);
    const LevelAsset tutorials(LevelProviderType::Tutorial, "tutorial.jsonl", TextReading(text));
    const LevelAsset questions(LevelProviderType::Question, "question.jsonl", TextReading(text));
    const LevelTextAssetProvider texts({"only", {{"only", {tutorials, questions}}}}, remote);
    TutorialLevelProvider tutorial(texts);
    BasicLevelProvider question(texts, LevelProviderType::Question, "");

    EXPECT_THAT(
        [&] { tutorial.GetLevelByIndex(0); },
        testing::ThrowsMessage<UnplayableLevelError>("tutorial.jsonl, line 1 cannot be played: it offers no move"));
    EXPECT_NO_THROW(tutorial.GetLevelByIndex(1)); // A stick with room takes a ring.
    EXPECT_NO_THROW(tutorial.GetLevelByIndex(2)); // From the third tutorial level on, the extra column does.
    // The question pool takes the stuck board even at index 0, because its levels have the extra
    // column from the first one on.
    for (int index = 0; index < 4; ++index) {
        EXPECT_NO_THROW(question.GetLevelByIndex(index)) << index;
    }
}

TEST_F(Progression, RefusesAPoolWithNoLevelsOrThatCannotBeRead) {
    // Blank lines do not count as levels, so this pool can be read but has none.
    const LevelAsset empty(LevelProviderType::Standard, "standard.jsonl", TextReading("\n\n"));
    const LevelAsset missing(LevelProviderType::Question, "question.jsonl",
                             []() -> std::unique_ptr<std::istream> { throw std::runtime_error("gone"); });
    const LevelTextAssetProvider texts({"only", {{"only", {empty, missing}}}}, remote);
    // Building the providers must not throw; the faults of their pools come out when a level or a
    // count is asked for.
    BasicLevelProvider standard(texts, LevelProviderType::Standard, "");
    BasicLevelProvider question(texts, LevelProviderType::Question, "");
    BasicRandomLevelProvider random(standard, Store(), seeds, "");

    EXPECT_THAT([&] { standard.GetLevelByIndex(0); },
                testing::ThrowsMessage<UnplayableLevelError>("standard.jsonl has no levels"));
    // The random provider passes on the error of the provider it draws from, unchanged.
    EXPECT_THAT([&] { random.GetLevelByIndex(0); },
                testing::ThrowsMessage<UnplayableLevelError>("standard.jsonl has no levels"));
    EXPECT_THAT([&] { question.LevelsCount(); },
                testing::ThrowsMessage<UnplayableLevelError>("question.jsonl cannot be read: gone"));
}

} // namespace
} // namespace Tolva::Tests
