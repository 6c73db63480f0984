/*
 * Supplies the move count and frame rate when a statistics event is being filled in.
 */
#include "analytics/stats/CustomLevelStatsTracker.h"

#include "contracts/analytics/AnalyticsData.h"
#include "contracts/analytics/TrackEventBuilder.h"

namespace Tolva::Analytics {

CustomLevelStatsTracker::CustomLevelStatsTracker(Analytics::LevelStats& levelStats, const Engine::Lifecycle& lifecycle,
                                                 const DebugFpsCounter::Counters& frameCounters)
    : LevelStatsTracker(levelStats, lifecycle), frameCounters(frameCounters) {}

void CustomLevelStatsTracker::OnApplicationPause(bool isPaused) {
    LevelStatsTracker::OnApplicationPause(isPaused);
    // Runs on pause and on resume alike. It follows the base handler, so an event built there
    // still finds the moves of the ending stretch.
    ResetMovesCount();
}

bool CustomLevelStatsTracker::ConfigureEvent(TrackEventBuilder& event) {
    event.Add(AnalyticsData::PARAM_MOVES_COUNT, movesCount);
    event.Add(AnalyticsData::PARAM_FPS, static_cast<int>(frameCounters.FPS()));
    return true;
}

} // namespace Tolva::Analytics
