#pragma once

#include "analytics/stats/DebugFpsCounter.h"
#include "analytics/stats/LevelStatsTracker.h"

namespace Tolva::Analytics {

/// Adds the moves of the stretch and the level's frame rate to the statistics event.
class CustomLevelStatsTracker final : public LevelStatsTracker {
public:
    CustomLevelStatsTracker(Analytics::LevelStats& levelStats, const Engine::Lifecycle& lifecycle,
                            const DebugFpsCounter::Counters& frameCounters);

    void IncrementMovesCount() { ++movesCount; }
    void ResetMovesCount() { movesCount = 0; }

private:
    void OnApplicationPause(bool isPaused) override;
    bool ConfigureEvent(TrackEventBuilder& event) override;

    const DebugFpsCounter::Counters& frameCounters;
    int movesCount = 0;
};

} // namespace Tolva::Analytics
