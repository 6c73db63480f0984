/*
 * Follows a level's statistics through pauses, kills and relaunches. Launch starts the app again
 * with a fresh recorder, so the events seen are those sent since the latest launch. A pause or a
 * finish closes a stretch of play with its own level_stats, and a stretch cut off by a kill is
 * reported at the next launch. The last test covers the frame counter by itself.
 */
#include "analytics/AnalyticsTrackerExtension.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"

#include <limits>

namespace Tolva::Tests {
namespace {

using namespace Analytics::AnalyticsTrackerExtension;
using Gameplay::GameType;
using testing::ElementsAre;

class LevelStatistics : public EngineTest {
protected:
    /// The last launch is killed, not quit.
    void Launch() {
        // The recorder is built on *host, so it goes before the relaunch and is made anew
        // afterwards.
        analytics.reset();
        Relaunch();
        analytics.emplace(*host);
    }

    void StartLevel() {
        Launch();
        TrackLevelStart(analytics->Tracker(), level, "new", GameType::Default, 0.5);
    }

    void UseHint() { analytics->Tracker().HintUseEvent(level.id, "undo").Track(); }

    const Gameplay::LevelIndex level{"a", 2};
    std::optional<RecordingAnalytics> analytics;
};

TEST_F(LevelStatistics, RestartTheStretchAtAPauseWhileTheLevelsClockRunsOn) {
    StartLevel();
    // The first stretch lasts 2.5 seconds and is sent as 2, the second 1.7 and is sent as 1. The
    // level's own clock reaches 4.2 and is sent as 4, not as the sum 3. The 100 seconds in the
    // background count nowhere.
    RunSeconds(2.5);
    UseHint();
    machine.Background(*host, 100.0);
    RunSeconds(1.7);
    TrackLevelFinish(analytics->Tracker(), level, 59, true, GameType::Default);
    // The finish has already sent the second stretch, so this pause must add nothing.
    machine.Background(*host, 1.0);

    EXPECT_THAT(
        analytics->Events(),
        ElementsAre("level_started level_id=a position=2 placement=main level_state=new hardware_score=0.5",
                    "hint_use level_id=a hint_type=undo time_spent=2",
                    "level_stats level_id=a position=2 time_spent=2 hints_used=1 placement=main moves_count=0 fps=0",
                    "level_stats level_id=a position=2 time_spent=1 hints_used=0 placement=main moves_count=0 fps=0",
                    "level_finished level_id=a position=2 placement=main time_spent=4 hints_used=1 fps=59"));
    Launch();
    EXPECT_THAT(analytics->Events(), testing::IsEmpty());
}

TEST_F(LevelStatistics, AreSentOnceAfterAKill) {
    StartLevel();
    UseHint();
    RunSeconds(3.9); // The clocks were last stored at about three seconds.
    Launch();
    EXPECT_THAT(
        analytics->Events(),
        ElementsAre(testing::MatchesRegex(
            "level_stats level_id=a position=2 time_spent=[23] hints_used=1 placement=main moves_count=0 fps=0")));
    // The report went out at the previous launch and must not be repeated.
    Launch();
    EXPECT_THAT(analytics->Events(), testing::IsEmpty());
}

TEST_F(LevelStatistics, SurviveAStoredClockOutOfRange) {
    StartLevel();
    // Far beyond what an int can hold, so the time sent has to stop at the largest int,
    // 2147483647.
    host->store.SetFloat("level_stats_stats_level_time", std::numeric_limits<float>::max());
    // The value has to be stored before the next launch reads it.
    host->store.Flush();
    Launch();
    EXPECT_THAT(analytics->Events(), ElementsAre(testing::HasSubstr("time_spent=2147483647")));
}

TEST_F(LevelStatistics, CountFramesOnlyWhileTheCounterIsActive) {
    Analytics::DebugFpsCounter::Counters counters;
    auto& counter = Analytics::DebugFpsCounter::AddTo(Root(), counters);
    RunFrames(30);
    EXPECT_NEAR(counters.FPS(), 60.0f, 0.01f);

    counters.Reset();
    // An inactive counter adds no frames, and after Reset the rate without frames must be 0.
    counter.Object().SetActive(false);
    RunFrames(30);
    EXPECT_EQ(counters.FPS(), 0.0f);
}

} // namespace
} // namespace Tolva::Tests
