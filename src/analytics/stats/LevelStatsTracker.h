#pragma once

#include "analytics/stats/LevelStats.h"
#include "contracts/analytics/ILevelStatsTracker.h"
#include "engine/runtime/Event.h"

namespace Tolva::Engine {
class Lifecycle;
}

namespace Tolva::Analytics {

class IAnalyticsTracker;
class TrackEventBuilder;

/// Sends the statistics event at a restart, a pause and the end of a level, and after a run that ended on one.
class LevelStatsTracker : public ILevelStatsTracker {
public:
    LevelStatsTracker(Analytics::LevelStats& levelStats, const Engine::Lifecycle& lifecycle);

    void Initialize(IAnalyticsTracker& analytics);

    Analytics::LevelStats& LevelStats() const override { return levelStats; }
    void OnLevelEnter(std::string_view levelId, std::string_view position, std::string_view placement) override;
    void OnLevelRestart() override { Flush(); }
    void OnLevelExit() override { FlushAndLeave(); }
    void OnLevelFinish() override { FlushAndLeave(); }

protected:
    virtual void OnApplicationPause(bool isPaused);
    /// May add parameters to the statistics event. False keeps it from being sent.
    virtual bool ConfigureEvent(TrackEventBuilder&) { return true; }

private:
    void Flush();
    void FlushAndLeave();
    void Send();

    Analytics::LevelStats& levelStats;
    IAnalyticsTracker* tracker = nullptr;
    Engine::Subscription pauseChanged;
};

} // namespace Tolva::Analytics
