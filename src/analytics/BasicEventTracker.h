/*
 * Joins two roles in one object: it passes finished events on to the child trackers, and it offers
 * the game methods that begin an event. Those methods return a builder, to which the caller may
 * add parameters before calling Track. The builder, the level counters and the statistics tracker
 * are shared by all of them, so events are made one at a time.
 */
#pragma once

#include "analytics/EventTrackerBase.h"
#include "contracts/analytics/IAnalyticsTracker.h"

namespace Tolva::Analytics {

class LevelStats;
class LevelStatsTracker;

/// The game's analytics: starts the core events, and drives the level statistics from them.
class BasicEventTracker final : public EventTrackerBase, public IAnalyticsTracker {
public:
    /// Numbers in events are written in the culture of the device.
    BasicEventTracker(Analytics::AnalyticsData data, std::vector<IAnalyticsEventTracker*> children,
                      Analytics::LevelStatsTracker& levelStatsTracker, Engine::NumberCulture culture);

    /// Also sends the statistics that an earlier run left behind.
    void Initialize() override;

    bool IsInitialized() const override { return isInitialized; }
    // Inside this class the method name hides the type of the same name, so the type is written
    // with its namespace; LevelStatsTracker is handled likewise.
    const Analytics::AnalyticsData& AnalyticsData() const override { return EventTrackerBase::AnalyticsData(); }
    ILevelStatsTracker& LevelStatsTracker() override;

    TrackEventBuilder& LevelStartEvent(std::string_view levelId, std::string_view position, std::string_view placement,
                                       std::string_view levelState) override;
    TrackEventBuilder& LevelStatsEvent(std::string_view levelId, std::string_view position,
                                       std::string_view placement) override;
    TrackEventBuilder& LevelExitEvent(std::string_view levelId, std::string_view position,
                                      std::string_view placement) override;
    // `result` may be empty; a level exit takes no result and passes an empty one to the same
    // helper.
    TrackEventBuilder& LevelFinishEvent(std::string_view levelId, std::string_view position,
                                        std::optional<std::string_view> result, std::string_view placement) override;
    TrackEventBuilder& ButtonTapEvent(std::string_view buttonName) override;
    TrackEventBuilder& SessionStartEvent(int sessionCount, std::string_view sessionType) override;
    TrackEventBuilder& HintUseEvent(std::string_view levelId, std::string_view hintType) override;
    TrackEventBuilder& NewEvent(const AnalyticEvent& event) override;

    void TrackLevelReachedIfNecessary(int completedLevels) override;
    void TrackAdNotShown(const AdFailInfo& info) override;
    void TrackRevenue(const AdShowInfo& info) override;
    void TrackAdClick(const AdClickInfo& info) override;

private:
    static constexpr std::size_t USUAL_PARAMETER_COUNT = 10;

    TrackEventBuilder& NewLevelEvent(const AnalyticEvent& event, std::string_view levelId, std::string_view position);
    TrackEventBuilder& LevelEndEvent(const AnalyticEvent& event, std::string_view levelId, std::string_view position,
                                     std::optional<std::string_view> result, std::string_view placement);

    // Held by reference, so the statistics tracker must outlive this object.
    Analytics::LevelStatsTracker& levelStatsTracker;
    // Comes from the tracker above and is not a second set of counters.
    LevelStats& levelStats;
    // Returned by reference from the event methods and reused for the next event, so callers
    // should not keep it.
    TrackEventBuilder eventBuilder;
    bool isInitialized = false;
};

} // namespace Tolva::Analytics
