#pragma once

#include "contracts/analytics/AdInfo.h"
#include "contracts/analytics/TrackEventBuilder.h"

#include <optional>
#include <string_view>

namespace Tolva::Analytics {

struct AnalyticsData;
class ILevelStatsTracker;

/// The one door to analytics. Most callers pass it to an operation of analytics/AnalyticsTrackerExtension.h.
///
/// Each `...Event` clears the shared builder, adds the event's fixed parameters and returns the builder: the caller
/// may add more, and ends with Track.
class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;

    /// False until start-up has connected the services. Events tracked before then go nowhere.
    virtual bool IsInitialized() const = 0;
    virtual const Analytics::AnalyticsData& AnalyticsData() const = 0;
    virtual ILevelStatsTracker& LevelStatsTracker() = 0;

    /// Also starts the level's statistics.
    virtual TrackEventBuilder& LevelStartEvent(std::string_view levelId, std::string_view position,
                                               std::string_view placement, std::string_view levelState) = 0;
    virtual TrackEventBuilder& LevelStatsEvent(std::string_view levelId, std::string_view position,
                                               std::string_view placement) = 0;
    /// This and the next first send the level's statistics and end them.
    virtual TrackEventBuilder& LevelExitEvent(std::string_view levelId, std::string_view position,
                                              std::string_view placement) = 0;
    virtual TrackEventBuilder& LevelFinishEvent(std::string_view levelId, std::string_view position,
                                                std::optional<std::string_view> result, std::string_view placement) = 0;
    virtual TrackEventBuilder& ButtonTapEvent(std::string_view buttonName) = 0;
    virtual TrackEventBuilder& SessionStartEvent(int sessionCount, std::string_view sessionType) = 0;
    /// Also counts the hint in the level's statistics.
    virtual TrackEventBuilder& HintUseEvent(std::string_view levelId, std::string_view hintType) = 0;
    virtual TrackEventBuilder& NewEvent(const AnalyticEvent& event) = 0;

    /// Sends the milestone for that number of completed levels, if the catalogue has one.
    virtual void TrackLevelReachedIfNecessary(int completedLevels) = 0;
    virtual void TrackAdNotShown(const AdFailInfo& info) = 0;
    virtual void TrackRevenue(const AdShowInfo& info) = 0;
    virtual void TrackAdClick(const AdClickInfo& info) = 0;
};

} // namespace Tolva::Analytics
