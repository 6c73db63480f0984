/*
 * Checks that a level interrupted in play is restored as it was left, and that a saved state which
 * cannot have come from play gives way to a fresh board. The fixture's constructor sets up one
 * position, and most tests send it through the store or a restart. In the board texts of the
 * fixture a lower-case letter is a hidden ring, and the last column is the extra one.
 */
#include "engine/runtime/Random.h"
#include "gameplay/LevelFlowTest.h"
#include "gameplay/levels/data/LevelJson.h"
#include "gameplay/levels/saving/CheckLevelState.h"

namespace Tolva::Tests {
namespace {

using namespace Gameplay;

class SavedLevel : public LevelFlowTest {
protected:
    static constexpr const char* FRESH = "abaB babA - - -";
    static constexpr const char* PLAYED = "aB babA A - B";

    /// A question level, two moves in, with two slots of the extra column.
    SavedLevel() {
        SetQuestions(FIRST_STANDARD + 1, 100);
        Levels().SkipTutorial();
        Level().AddItem();
        Level().AddItem();
        // The B of column 0 goes to the extra column, which uncovers the ring below it, and that A
        // goes to column 2: abaB becomes aB. The slots have to be added first, or the extra column
        // could not take the B.
        Tap(Level(), {0, 4, 0, 2});
    }
};

TEST_F(SavedLevel, ComesBackWithItsHiddenRingsItsSlotsAndItsHistory) {
    host->lifecycle.Quit();
    Launch();
    Levels().LoadLevel();

    EXPECT_EQ(TextOf(Level()), PLAYED);
    EXPECT_EQ(Level().ExtraItemsCount(), 2);
    EXPECT_EQ(Level().ExtraItemsAvailable(), 2);
    Level().History().Undo();
    Level().History().Undo();
    // The rings are back, but those uncovered in play stay uncovered, hence aBAB and not abaB.
    EXPECT_EQ(TextOf(Level()), "aBAB babA - - -");

    Levels().ResetLevelState();
    Levels().LoadLevel();
    EXPECT_EQ(TextOf(Level()), FRESH);
}

TEST_F(SavedLevel, IsLeftAloneByAnotherLevel) {
    Levels().SaveLevelState();
    // The save belongs to one level: its neighbour must neither adopt it nor wipe it out.
    Levels().MoveLevelsBy(1);
    EXPECT_EQ(TextOf(Level()), START);
    Levels().MoveLevelsBy(-1);
    EXPECT_EQ(TextOf(Level()), PLAYED);
}

TEST_F(SavedLevel, StartsFreshWhenAnyPartOfItIsImpossible) {
    using Damage = void (*)(LevelState&);
    // The sound state has five columns, the extra one at index 4, and two steps of one ring each:
    // 0 to 4, then 0 to 2. Undoing the second into column 1 would put a fifth ring there, and a
    // count of 2 exceeds the single ring in column 2.
    const std::pair<const char*, Damage> cases[] = {
        {"a ring repainted", [](LevelState& s) { s.columns->at(1).items[0].colorId = 0; }},
        {"a ring lost", [](LevelState& s) { s.columns->at(1).items.pop_back(); }},
        {"a column too many", [](LevelState& s) { s.columns->push_back(Column::Empty(0)); }},
        {"columns too few", [](LevelState& s) { s.initialData.columns.resize(6, Column::Empty(4)); }},
        {"overfull", [](LevelState& s) { s.columns->back().maxItemsCount = 0; }},
        {"a taller column", [](LevelState& s) { s.columns->at(3).maxItemsCount = 5; }},
        {"slots beyond the cap", [](LevelState& s) { s.columns->back().maxItemsCount = 5; }},
        {"a hidden top ring", [](LevelState& s) { s.columns->at(0).hiddenItemsCount = 2; }},
        {"a negative hidden count", [](LevelState& s) { s.columns->at(1).hiddenItemsCount = -2; }},
        {"a step to nowhere", [](LevelState& s) { s.undoHistory[0].toIndex = 5; }},
        {"a step from nowhere", [](LevelState& s) { s.undoHistory[1].fromIndex = -1; }},
        {"a step that would overfill", [](LevelState& s) { s.undoHistory[1].fromIndex = 1; }},
        {"a step of too many rings", [](LevelState& s) { s.undoHistory[1].count = 2; }},
        {"an unknown display type", [](LevelState& s) { s.initialData.levelDisplayType = LevelDisplayType{2}; }},
        {"an unknown colour", [](LevelState& s) { s = {LevelOf("MM MM")}; }},
        {"a layout too small", [](LevelState& s) { (s = {LevelOf("AA AA - - - - -")}).initialData.layoutType = 101; }},
        {"already won", [](LevelState& s) { s = {LevelOf("AAAA -")}; }},
        {"won in play",
         [](LevelState& s) {
             Column extra = s.columns->back();
             extra.items.clear();
             s.columns = LevelOf("AAAA BBBB - -").columns;
             s.columns->push_back(extra);
             // The target columns of both steps are empty now, so with the history kept the state
             // could be refused for that instead of for being won.
             s.undoHistory.clear();
         }},
    };
    const LevelState sound = Level().State();
    for (const auto& [name, damage] : cases) {
        LevelState state = sound;
        damage(state);
        // Some cases replace the whole state. With the id put back, it is refused for its damage
        // and not as the save of another level.
        state.initialData.id = sound.initialData.id;
        Store().Save("game_saved_state", WriteLevelState(state));
        Levels().LoadLevel();
        EXPECT_EQ(TextOf(Level()), FRESH) << name;
    }
}

TEST_F(SavedLevel, IsResumedAsItWasSavedEvenIfThePoolHasChangedSince) {
    // Three rings each of C and D fit columns of three, so this is a sound level, and the extra
    // column takes its height from it.
    LevelState state{LevelOf("CCD DDC", 3)};
    state.initialData.id = Level().Id();
    Store().Save("game_saved_state", WriteLevelState(state));
    Levels().LoadLevel();

    EXPECT_EQ(TextOf(Level()), "CCD DDC -");
    EXPECT_EQ(Level().ExtraMaxItemsCount(), 3);
}

TEST_F(SavedLevel, PassesTheCheckAtEveryPointOfAnyPlay) {
    Engine::Random random(5);
    for (const char* board : {"ABCA BCAB CABC - -", "ABC BCAB CAB AC -"}) {
        for (const auto displayType : {LevelDisplayType::Default, LevelDisplayType::Question}) {
            const auto level = ModelOf(LevelOf(board, 4, displayType), 4);
            for (int step = 0; step < 600 && !level->IsCompleted(); ++step) {
                // Checked before every step, so positions with a column selected and those after
                // an undo are covered too.
                ASSERT_NO_THROW(CheckLevelState(level->State(), layouts)) << TextOf(*level);
                if (random.Chance(0.1F)) {
                    level->Deselect();
                    level->History().Undo();
                    level->AddItem();
                }
                Tap(*level, {random.Range(0, 6)});
            }
        }
    }
}

TEST_F(SavedLevel, HasTheExtraColumnThatItsLayoutAsksFor) {
    layouts.defaultGameFieldLayout.customRewardColumnItemsCount = true;
    layouts.defaultGameFieldLayout.rewardColumnItemsCount = 6;
    Restart();

    // The layout allows six slots and the resumed level already has two.
    EXPECT_EQ(Level().ExtraItemsAvailable(), 4);
}

} // namespace
} // namespace Tolva::Tests
