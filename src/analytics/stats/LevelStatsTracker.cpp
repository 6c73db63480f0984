/*
 * Turns level and pause events into one statistics event, built from the ids that LevelStats
 * holds. Entering a level only records it there; a restart, pause, exit or finish goes through
 * Flush, which sends nothing until Initialize has supplied the tracker and a level has been
 * entered.
 */
#include "analytics/stats/LevelStatsTracker.h"

#include "contracts/analytics/IAnalyticsTracker.h"
#include "engine/runtime/Lifecycle.h"

namespace Tolva::Analytics {

LevelStatsTracker::LevelStatsTracker(Analytics::LevelStats& levelStats, const Engine::Lifecycle& lifecycle)
    : levelStats(levelStats),
      pauseChanged(lifecycle.PauseChanged().Subscribe([this](bool isPaused) { OnApplicationPause(isPaused); })) {}

void LevelStatsTracker::Initialize(IAnalyticsTracker& analytics) {
    tracker = &analytics;
    // Values kept from an earlier run are cleared only after Send, which reads them from
    // levelStats.
    if (levelStats.LoadPendingValues()) {
        Send();
        levelStats.ClearPendingValues();
    }
}

void LevelStatsTracker::OnLevelEnter(std::string_view levelId, std::string_view position, std::string_view placement) {
    levelStats.EnterLevel(levelId, position, placement);
}

void LevelStatsTracker::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        Flush();
    }
}

void LevelStatsTracker::Flush() {
    if (tracker != nullptr && levelStats.IsOnLevel()) {
        Send();
    }
}

void LevelStatsTracker::FlushAndLeave() {
    // Leaving comes last, because Flush sends only while IsOnLevel holds.
    Flush();
    levelStats.LeaveLevel();
}

void LevelStatsTracker::Send() {
    TrackEventBuilder& event =
        tracker->LevelStatsEvent(levelStats.CachedLevelId(), levelStats.CachedPosition(), levelStats.CachedPlacement());
    if (ConfigureEvent(event)) {
        event.Track();
    }
}

} // namespace Tolva::Analytics
