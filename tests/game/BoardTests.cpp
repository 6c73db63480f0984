/*
 * Plays levels through the running game and checks that the board stays consistent under wins,
 * undos, reloads, restarts, new skins and quick taps. The Board fixture can start at a chosen
 * level by writing its index to the store before the launch, and it gets its moves from the level
 * solver. Most checks read the JSON state or the column views after the board has settled, while
 * the timing tests step the clock by fractions of a second. BoardOpening repeats one timing test
 * over boards of different shapes, given as Opening values.
 */
#include "app/installers/GameInstaller.h"
#include "contracts/core/PreferenceKeys.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTest.h"
#include "gameplay/board/skins/SkinLoaders.h"
#include "levels/Solver.h"

#include <limits>

namespace Tolva::Tests {
namespace {

constexpr int STANDARD_LEVEL = 8;
// The first column of this level must start with hidden rings; the tests that use it depend on
// that.
constexpr int QUESTION_LEVEL = 11;

class Board : public GameTest {
protected:
    // The index has to be in the store before Launch, because the game picks its opening level
    // from what it finds there.
    void LaunchAt(int levelIndex) {
        EditStore([&](Engine::KeyValueStore& store) {
            store.SetInt(Core::PreferenceKeys::GAME_TOTAL_LEVEL_INDEX_KEY, levelIndex);
        });
        Launch();
        game->Dismiss();
    }

    // Plays half of the solver's moves, rounded down, so 9 moves give 4 and the level stays open.
    // The solver starts from the board as it stands, so this can be called again after undos. A
    // board without a solution makes value() throw.
    void PlayHalfway() {
        const auto moves = LevelMaker::Solve(LevelMaker::Board(game->Level())).value();
        for (std::size_t i = 0; i < moves.size() / 2; ++i) {
            game->TapColumn(moves[i].from);
            game->TapColumn(moves[i].to);
        }
    }

    /// As the booster does it, but without its stock.
    void Undo() {
        // A lifted ring is put down first, so the history steps back on a board with nothing
        // selected.
        game->Level().Deselect();
        game->Level().History().Undo();
    }

    // Lets movement finish before the check. CheckBoard reports a fault by throwing, which becomes
    // a test failure here.
    void ExpectSoundBoard() {
        game->Settle();
        EXPECT_NO_THROW(game->CheckBoard());
    }
};

TEST_F(Board, TheFirstLevelIsWonByTwoTapsAndStaysWon) {
    Launch();
    game->Dismiss();
    game->TapAt({2, game->Host().screen.Height() / 2}); // Empty ground.
    game->Execute("column 0");
    game->Execute("column 1");

    EXPECT_TRUE(game->State()["completed"]);
    EXPECT_EQ(game->State()["columns"][1]["rings"].size(), 4U);
    ExpectSoundBoard();

    // A new launch reads the saved progress: position 2 shows that the win was stored and that the
    // next level is open.
    game->Launch();
    game->Settle();
    EXPECT_EQ(game->State()["position"], 2);
    EXPECT_FALSE(game->State()["completed"]);
}

TEST_F(Board, TheLevelsEffectComesAMomentAfterTheWinningTap) {
    Launch();
    game->Dismiss();
    const auto isCelebrating = [this] {
        const auto* effect = game->Game().ground.Object().FindInChildren<Engine::ParticleSystem>();
        return effect != nullptr && effect->IsPlaying();
    };
    game->Solve();
    // The two waits bracket the start of the effect: not yet playing 0.6 seconds after Solve
    // returns, playing at 0.8.
    game->Wait(0.6);
    EXPECT_FALSE(isCelebrating());
    game->Wait(0.2);
    EXPECT_TRUE(isCelebrating());
}

TEST_F(Board, APressThatTheInterfaceTakesNeverReachesAColumn) {
    LaunchAt(STANDARD_LEVEL);
    game->Tap("menu");
    game->Settle();
    game->TapColumn(0);
    EXPECT_FALSE(game->Game().gameView.Columns()[0]->IsSelected());

    // The same tap is repeated with the menu gone, to show that it was the menu that stopped the
    // first one.
    game->Dismiss();
    game->TapColumn(0);
    EXPECT_TRUE(game->Game().gameView.Columns()[0]->IsSelected());
}

TEST_F(Board, TheBoostersButtonMakesWayForARingLiftedFromTheExtraColumn) {
    LaunchAt(STANDARD_LEVEL);
    // Taken before the button is tapped, so the level already holds the extra column as its last
    // one.
    const int extra = static_cast<int>(game->Level().Columns().size()) - 1;
    const auto isOfferedAfter = [this](std::initializer_list<int> columns) {
        std::ranges::for_each(columns, [this](int column) { game->TapColumn(column); });
        game->Settle();
        return std::ranges::count(game->Buttons(), "add") == 1;
    };
    game->Tap("add");
    // The four steps build on one another. A ring moves from column 0 to the extra column, is
    // lifted there, is put back, and is then lifted again and moved to the neighbour. The button
    // is missing only while the ring hangs in the air.
    EXPECT_TRUE(isOfferedAfter({0, extra}));
    EXPECT_FALSE(isOfferedAfter({extra}));
    EXPECT_TRUE(isOfferedAfter({extra})) << "put back";
    EXPECT_TRUE(isOfferedAfter({extra, extra - 1})) << "moved away";
    EXPECT_TRUE(game->Level().Columns().back()->IsEmpty());
}

TEST_F(Board, AHalfPlayedLevelIsAsItWasAfterARelaunchAndCanBeWon) {
    LaunchAt(QUESTION_LEVEL);
    const Engine::Json fresh = game->State()["columns"];
    ASSERT_GT(fresh[0]["hidden"], 0);
    PlayHalfway();
    game->Level().AddItem();
    const Engine::Json halfway = game->State()["columns"];
    // Guards the comparison after the relaunch: if play had changed nothing, a board reset to its
    // start would pass as restored.
    ASSERT_NE(halfway, fresh);

    game->Launch();
    game->Dismiss();
    EXPECT_EQ(game->State()["columns"], halfway);
    ExpectSoundBoard();

    // The level is only half played, so a column with unsolved rings exists and the result can be
    // dereferenced. Its ring is lifted first, so that solving has to begin with a selection
    // already made.
    const auto* holdsRings =
        *std::ranges::find_if(game->Level().Columns(), [](auto* c) { return !c->IsSolvedOrEmpty(); });
    game->TapColumn(holdsRings->Index());
    game->Execute("solve");
    EXPECT_TRUE(game->State()["completed"]);
}

TEST_F(Board, UndoingAtAnyMomentOfAResumedLevelsOpeningLeavesItPlayable) {
    LaunchAt(STANDARD_LEVEL);
    // Ten passes, with waits of 0, 7, 14 and so on up to 63 frames, so undoing starts between 0
    // and 1.05 seconds after the load. The pause between undos changes too: 0, 1 or 2 frames, as 7
    // % 3 is 1 and 14 % 3 is 2.
    for (int frames = 0; frames < 70; frames += 7) {
        SCOPED_TRACE(frames);
        Gameplay::ILevelsController& levels = game->Game().levelsController;
        PlayHalfway();
        levels.SaveLevelState();
        // Loading right after saving resumes the level with its history. The loop below then
        // undoes all of it, which gives the next pass a level with moves left to play.
        levels.LoadLevel();
        ASSERT_TRUE(game->Level().History().CanUndo());

        game->Wait(frames / 60.0);
        while (game->Level().History().CanUndo()) {
            Undo();
            game->Wait(frames % 3 / 60.0);
        }
        ExpectSoundBoard();
    }
}

TEST_F(Board, ComesToRestInOrderWhateverTheSpeedOfTapsUndosAndRestarts) {
    LaunchAt(STANDARD_LEVEL);
    // A fixed seed repeats the same run of actions, so a failing round can be played again.
    Engine::Random random(7);
    Gameplay::ILevelsController& levels = game->Game().levelsController;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        // Loads a level in every fifth round, by turns the question level (rounds 0, 10, 20) and
        // the standard one (5, 15, 25). The rounds between go on with the board as it was left;
        // once it is won, they take no steps and only check it.
        if (round % 5 == 0) {
            levels.LoadLevelWithIndex(round % 2 == 0 ? QUESTION_LEVEL : STANDARD_LEVEL);
        }
        for (int step = 0; step < 60 && !game->Level().IsCompleted(); ++step) {
            const auto columns = game->Game().gameView.Columns();
            // Out of 100 draws about 80 touch a random column, 16 undo, 2 add to the extra column,
            // 1 saves and reloads, and 1 restarts.
            if (const int action = random.Range(0, 100); action < 80) {
                columns[static_cast<std::size_t>(random.Range(0, static_cast<int>(columns.size())))]->Touch();
            } else if (action < 96) {
                Undo();
            } else if (action < 98) {
                game->Level().AddItem();
            } else if (action < 99) {
                levels.SaveLevelState();
                levels.LoadLevel();
            } else {
                levels.ResetLevelState();
                levels.LoadLevel();
            }
            // The draw runs from -3 to 6 and negatives become 0, so four of ten actions are
            // followed at once by the next, with no frame between them.
            game->Wait(std::max(random.Range(-3, 7), 0) / 60.0);
        }
        ExpectSoundBoard();
    }
}

TEST_F(Board, ANewSkinDressesEveryRingAndLeavesHiddenOnesHidden) {
    LaunchAt(QUESTION_LEVEL);
    const auto rendererOf = [this](std::size_t slot) -> const Engine::MeshRenderer& {
        return game->Game()
            .gameView.Columns()[0]
            ->ItemViews()[slot]
            ->Object()
            .FindChild("Model")
            ->Get<Engine::MeshRenderer>();
    };
    // Held weakly, so that the last check can tell whether anything still uses the old material.
    const std::weak_ptr<Engine::Material> oldHiddenLook = rendererOf(0).SharedMaterial();
    const auto skin = Gameplay::SkinLoaders::LoadRings(game->Host().assets, "skins/default_rings.json");
    game->Game().itemSettings.SetSettings(skin);

    EXPECT_EQ(rendererOf(3).SharedMaterial(), skin->GetMaterialFor(game->State()["columns"][0]["rings"][3]));
    EXPECT_EQ(rendererOf(0).SharedMesh(), skin->ringModel);
    // Slot 0 is a hidden ring. Only the colour is compared, so its material may be an instance of
    // its own, unlike that of the open ring in slot 3, which must be the skin's own object.
    EXPECT_EQ(rendererOf(0).SharedMaterial()->color, skin->questionMaterial->color);
    EXPECT_TRUE(oldHiddenLook.expired());
}

// One case for BoardOpening: how to reach a board and what shape it must have. The shape is
// asserted after loading, so a change in the level data cannot quietly turn the case into a
// different one.
struct Opening {
    const char* board;
    bool isSpecial;
    int levelIndex;
    std::size_t columnCount;
    std::size_t tallestStack;

    // GoogleTest finds this by argument-dependent lookup and prints the board's name instead of
    // the raw bytes.
    friend void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.board; }
};

class BoardOpening : public GameTest, public testing::WithParamInterface<Opening> {
protected:
    void Load() { game->Game().levelsController.LoadLevelWithIndex(GetParam().levelIndex); }

    // A solved column counts as 0, so the choice falls on one that can still be played. On a tie
    // the first such column wins.
    const Gameplay::IColumnModel& Tallest() const {
        return **std::ranges::max_element(game->Level().Columns(), {}, [](const Gameplay::IColumnModel* column) {
            return column->IsSolved() ? 0 : column->Items().size();
        });
    }

    /// Taps the column with the most rings to land, frame after frame, until it lifts one.
    double SecondsToTheFirstMove() {
        const int column = Tallest().Index();
        const double start = game->machine.time.SteadySeconds();
        // The lifted column is looked at before each tap, because one more tap on a lifted ring
        // would put it down again.
        while (game->LiftedColumn() != column) {
            // Three seconds is far beyond the wait that the test allows; the limit only turns an
            // endless loop into a reported failure.
            if (game->machine.time.SteadySeconds() - start > 3) {
                ADD_FAILURE() << "column " << column << " lifts no ring";
                break;
            }
            game->TapColumn(column);
        }
        return game->machine.time.SteadySeconds() - start;
    }
};

TEST_P(BoardOpening, AQuickPlayerMovesSoonAfterALoadOrARestart) {
    constexpr double LONGEST_WAIT = 0.6;
    // Nothing but the board: no ad after the restart, and no reminder of the shop after the load.
    EditStore([](Engine::KeyValueStore& store) {
        store.SetInt(Core::PreferenceKeys::SHOW_SHOP_POPUP_REMINDER_SHOW_COUNT, std::numeric_limits<int>::max());
    });
    Launch(R"({"ads": {"no_fill": true}})");
    game->Dismiss();
    if (GetParam().isSpecial) {
        game->Game().specialModeService.Play();
    }
    Load();
    game->Dismiss();
    ASSERT_EQ(game->Level().Columns().size(), GetParam().columnCount);
    ASSERT_EQ(Tallest().Items().size(), GetParam().tallestStack);

    // The load above was for checking the shape. This one starts the measured opening, with
    // nothing dismissed before the first tap.
    Load();
    EXPECT_LE(SecondsToTheFirstMove(), LONGEST_WAIT) << "after a load";
    game->Dismiss();
    game->Tap("restart");
    EXPECT_LE(SecondsToTheFirstMove(), LONGEST_WAIT) << "after a restart";
}

// The last argument names each case after its board, so the names must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Boards, BoardOpening,
    testing::Values(Opening{"SixColumns", false, 3, 6, 4}, Opening{"FifteenColumns", false, 120, 15, 4},
                    Opening{"HiddenRings", false, QUESTION_LEVEL, 7, 4}, Opening{"SpecialFiveHigh", true, 1, 6, 5},
                    Opening{"SpecialSixHigh", true, 5, 7, 6}, Opening{"SpecialFifteenColumns", true, 21, 15, 3}),
    [](const testing::TestParamInfo<Opening>& info) { return info.param.board; });

} // namespace
} // namespace Tolva::Tests
