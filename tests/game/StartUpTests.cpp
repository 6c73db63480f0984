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
        EXPECT_EQ(host.store.GetInt("game_session_count", -1), launch);
        EXPECT_TRUE(host.store.HasKey("migrations.app_version_updated_to_1.0.0"));
        EXPECT_TRUE(host.store.HasKey("migrations.levels_competed_stats"));
        game->Launch();
    }
}

TEST_F(StartUp, TellsThePlayerWhileProgressCannotBeSavedAndSavesItOnceItCan) {
    Launch();
    game->Settle();
    const auto& notice = *game->Host().world.Find<Screens::UISaveNotice>();
    EXPECT_FALSE(notice.IsShown());
    {
        const StoreLock lock(directory.Path() / "prefs.db");
        game->Project().preferences.SetIsSoundEnabled(false);
        game->Wait(1);
        EXPECT_TRUE(notice.IsShown());
        EXPECT_THAT(game->TakeLog(Engine::Severity::Error),
                    testing::ElementsAre(testing::HasSubstr("cannot be saved")));
        game->Solve();
    }
    game->WaitUntil([&] { return !notice.IsShown(); }, "a save");
    game->Launch();
    EXPECT_FALSE(game->Project().preferences.IsSoundEnabled());
    EXPECT_EQ(game->Project().preferences.TotalLevelIndex(), 1);
}

} // namespace
} // namespace Tolva::Tests
