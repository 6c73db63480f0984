#include "game/GameTest.h"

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

} // namespace
} // namespace Tolva::Tests
