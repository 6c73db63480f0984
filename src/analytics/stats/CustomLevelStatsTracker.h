#pragma once

#include "analytics/stats/DebugFpsCounter.h"
#include "analytics/stats/LevelStatsTracker.h"

namespace Tolva::Gameplay {
class IGameTypeController;
}

namespace Tolva::Analytics {

/// Adds the moves of the stretch and the level's frame rate to the statistics event.
class CustomLevelStatsTracker final : public LevelStatsTracker {
public:
    CustomLevelStatsTracker(Analytics::LevelStats& levelStats, const Engine::Lifecycle& lifecycle,
                            const DebugFpsCounter::Counters& frameCounters);

    void IncrementMovesCount() { ++movesCount; }
    void ResetMovesCount() { movesCount = 0; }

    /// Null while there is no gameplay scene.
    const Gameplay::IGameTypeController* GameTypeController() const { return gameTypeController; }
    void SetGameTypeController(const Gameplay::IGameTypeController* value) { gameTypeController = value; }

private:
    void OnApplicationPause(bool isPaused) override;
    bool ConfigureEvent(TrackEventBuilder& event) override;

    const DebugFpsCounter::Counters& frameCounters;
    const Gameplay::IGameTypeController* gameTypeController = nullptr;
    int movesCount = 0;
};

} // namespace Tolva::Analytics
