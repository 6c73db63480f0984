/*
 * Starts the game repeatedly over one data directory and checks what a launch sets up, and how the
 * game behaves while its store file is held by someone else.
 */
#include "app/installers/ProjectInstaller.h"
#include "game/GameTest.h"
#include "screens/hud/UISaveNotice.h"
#include "support/StoreLock.h"

namespace Tolva::Tests {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, ReachesTheScenesOfPlayAtEveryLaunchAndMigratesOnce) {
    Launch();
    for (int launch = 0; launch < 2; ++launch) {
        game->Settle();

        const Engine::Host& host = game->Host();
        ASSERT_EQ(host.scenes.SceneCount(), 2);
        EXPECT_EQ(host.scenes.SceneAt(0).name, "gameplay");
        EXPECT_EQ(host.scenes.SceneAt(1).name, "ui");
        // The count is 0 in the first run and 1 in the second. The fallback of -1 tells a missing
        // key from a real zero.
        EXPECT_EQ(host.store.GetInt("game_session_count", -1), launch);
        EXPECT_TRUE(host.store.HasKey("migrations.app_version_updated_to_1.0.0"));
        EXPECT_TRUE(host.store.HasKey("migrations.levels_competed_stats"));
        game->Launch();
    }
}

TEST_F(StartUp, TellsThePlayerWhileProgressCannotBeSavedAndSavesItOnceItCan) {
    const auto isNoticeShown = [&] { return game->Host().world.Find<Screens::UISaveNotice>()->IsShown(); };
    Launch();
    game->Settle();
    EXPECT_FALSE(isNoticeShown());
    game->Quit();
    {
        // The game has the file to itself while it runs, so another program can hold it only as the game starts.
        const StoreLock lock(directory.Path() / "prefs.db");
        game->Launch();
        game->Settle();
        // Changes a setting so that there is something to save while the file is locked.
        game->Project().preferences.SetIsSoundEnabled(false);
        game->Wait(1);
        EXPECT_TRUE(isNoticeShown());
        EXPECT_THAT(game->TakeLog(Engine::Severity::Error),
                    testing::ElementsAre(testing::HasSubstr("cannot be saved")));
        // The level is won under the lock, so this progress exists only in the running game. Once
        // the scope ends and frees the file, a later save must write it along with the setting,
        // which the relaunch then proves.
        game->Solve();
    }
    game->WaitUntil([&] { return !isNoticeShown(); }, "a save");
    game->Launch();
    EXPECT_FALSE(game->Project().preferences.IsSoundEnabled());
    EXPECT_EQ(game->Project().preferences.TotalLevelIndex(), 1);
}

} // namespace
} // namespace Tolva::Tests
