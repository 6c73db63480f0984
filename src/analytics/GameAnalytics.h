/*
 * Gives the game a small set of calls for reporting play, and gathers the facts behind them from
 * the services it was built with. Apart from those references it holds no state: moves and frames
 * are counted in objects owned elsewhere.
 */
#pragma once

#include "analytics/stats/DebugFpsCounter.h"
#include "contracts/analytics/IGameAnalytics.h"

namespace Tolva::Device {
class IPerformanceService;
}

namespace Tolva::Gameplay {
class IGameContext;
class IGameStats;
class IGameTypeController;
class ILevelsController;
} // namespace Tolva::Gameplay

namespace Tolva::Analytics {

class CustomLevelStatsTracker;
class IAnalyticsTracker;

/// Adds to each event of play the facts of the level that it happened on.
class GameAnalytics final : public IGameAnalytics {
public:
    // The members are references, so all must be supplied at construction and must outlive
    // GameAnalytics. Copying the struct copies the references, not the services.
    struct Services {
        IAnalyticsTracker& tracker;
        CustomLevelStatsTracker& statsTracker;
        // Not const, because a level start resets it.
        DebugFpsCounter::Counters& frameCounters;
        const Gameplay::ILevelsController& levelsController;
        const Gameplay::IGameTypeController& gameTypeController;
        const Gameplay::IGameContext& gameContext;
        const Gameplay::IGameStats& gameStats;
        const Device::IPerformanceService& performanceService;
    };

    explicit GameAnalytics(const Services& services) : services(services) {}

    void IncrementMovesCount() override;
    void TrackLevelStart(bool isNew) override;
    void TrackLevelRestart() override;
    void TrackLevelFinish() override;
    void TrackRestartUse() override;
    void TrackButtonUse(AnalyticsButton button) override;
    void TrackExtraStandUse(int partNumber, int partsTotal) override;
    void TrackHintUse(std::string_view hintType) override;

private:
    Services services;
};

} // namespace Tolva::Analytics
