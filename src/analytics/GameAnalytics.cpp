/*
 * Turns plain calls from the game into complete events by looking up the current level, game type
 * and counters at the moment of the call. A level start resets the frame and move counters, play
 * adds to them, and a finish reads the frame rate and then clears the moves. Most events go
 * through AnalyticsTrackerExtension; a hint is built directly on the tracker.
 */
#include "analytics/GameAnalytics.h"

#include "analytics/AnalyticsTrackerExtension.h"
#include "analytics/stats/CustomLevelStatsTracker.h"
#include "contracts/analytics/AnalyticsData.h"
#include "contracts/analytics/IAnalyticsTracker.h"
#include "contracts/device/IPerformanceService.h"
#include "contracts/gameplay/IGameContext.h"
#include "contracts/gameplay/IGameStats.h"
#include "contracts/gameplay/IGameTypeController.h"
#include "contracts/gameplay/ILevelsController.h"

#include <string>

namespace Tolva::Analytics {

namespace Events = AnalyticsTrackerExtension;

void GameAnalytics::IncrementMovesCount() {
    services.statsTracker.IncrementMovesCount();
}

void GameAnalytics::TrackLevelStart(bool isNew) {
    // Both counters start again for a continued level too, so its frame rate and moves cover only
    // the play since this call.
    services.frameCounters.Reset();
    services.statsTracker.ResetMovesCount();
    Events::TrackLevelStart(services.tracker, services.levelsController.LevelIndex(), isNew ? "new" : "continued",
                            services.gameTypeController.CurrentType(), services.performanceService.Score());
}

void GameAnalytics::TrackLevelRestart() {
    services.statsTracker.OnLevelRestart();
}

void GameAnalytics::TrackLevelFinish() {
    // The total is read now, so the finished level must already be counted for its milestone to
    // match.
    services.tracker.TrackLevelReachedIfNecessary(services.gameStats.TotalLevelsCompleted());
    // The context must hold a completed level by this point, as `value()` offers no fallback. The
    // frame rate loses its fraction: 59.9 is sent as 59.
    Events::TrackLevelFinish(services.tracker, services.gameContext.CompletedLevelIndex().value(),
                             static_cast<int>(services.frameCounters.FPS()), true,
                             services.gameTypeController.CurrentType());
    // Cleared last, so that a statistics event built during the finish can still read the level's
    // moves.
    services.statsTracker.ResetMovesCount();
}

void GameAnalytics::TrackRestartUse() {
    Events::TrackRestartUse(services.tracker, services.levelsController.LevelIndex(),
                            services.statsTracker.LevelStats().LevelTimeInSeconds(),
                            services.gameTypeController.CurrentType());
}

void GameAnalytics::TrackButtonUse(AnalyticsButton button) {
    Events::TrackButtonTap(services.tracker, AnalyticsButtonExtension::AnalyticsString(button));
}

void GameAnalytics::TrackExtraStandUse(int partNumber, int partsTotal) {
    Events::TrackExtraStandUse(services.tracker, services.levelsController.LevelIndex(), partNumber, partsTotal,
                               services.gameTypeController.CurrentType());
}

void GameAnalytics::TrackHintUse(std::string_view hintType) {
    const Gameplay::LevelIndex level = services.levelsController.LevelIndex();
    const Gameplay::GameType gameType = services.gameTypeController.CurrentType();
    // The tracker supplies level id, hint type and time; position and placement are added here.
    // The chain ends in Track before another event can claim the shared builder.
    services.tracker.HintUseEvent(level.id, hintType)
        .Add(AnalyticsData::PARAM_POSITION, std::to_string(level.position))
        .Add(AnalyticsData::PARAM_PLACEMENT, Gameplay::GameTypeExtensions::AnalyticsString(gameType))
        .Track();
}

} // namespace Tolva::Analytics
