/*
 * Builds the core events and keeps the level counters in step with them. Level start, exit and
 * finish first notify the level statistics tracker and then fill the builder; a hint is counted in
 * the same way before its event is made. One builder serves all events made here, so a returned
 * reference must be completed and tracked before the next event is begun. Advertising reports skip
 * the builder and go straight to the child trackers. Initialize has to come first, since until
 * then there are no children to reach.
 */
#include "analytics/BasicEventTracker.h"

#include "analytics/stats/LevelStatsTracker.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Tolva::Analytics {
namespace {

using Data = AnalyticsData;

} // namespace

// `levelStats` is taken from the tracker passed in, so the events read the same counters that the
// tracker works with.
BasicEventTracker::BasicEventTracker(Data data, std::vector<IAnalyticsEventTracker*> children,
                                     Analytics::LevelStatsTracker& levelStatsTracker, Engine::NumberCulture culture)
    : EventTrackerBase(std::move(data), std::move(children)), levelStatsTracker(levelStatsTracker),
      levelStats(levelStatsTracker.LevelStats()), eventBuilder(USUAL_PARAMETER_COUNT, *this, culture) {}

void BasicEventTracker::Initialize() {
    // The base goes first because it makes the children reachable. An event sent by the statistics
    // tracker before that would run through an empty list and be lost.
    EventTrackerBase::Initialize();
    levelStatsTracker.Initialize(*this);
    // Set last, so IsInitialized still answers false while the two calls above run.
    isInitialized = true;
}

ILevelStatsTracker& BasicEventTracker::LevelStatsTracker() {
    return levelStatsTracker;
}

TrackEventBuilder& BasicEventTracker::LevelStartEvent(std::string_view levelId, std::string_view position,
                                                      std::string_view placement, std::string_view levelState) {
    // Done before the builder is cleared: an event built inside this call would use the same
    // builder and wipe a half-filled one.
    levelStatsTracker.OnLevelEnter(levelId, position, placement);
    return NewLevelEvent(AnalyticsData().eventLevelStarted, levelId, position)
        .Add(Data::PARAM_PLACEMENT, placement)
        .Add(Data::PARAM_LEVEL_STATE, levelState);
}

TrackEventBuilder& BasicEventTracker::LevelStatsEvent(std::string_view levelId, std::string_view position,
                                                      std::string_view placement) {
    // Reads the stretch's counters, not the level's. After 90 seconds on a level, 20 of them since
    // the app came back, this event carries 20 and an exit event carries 90.
    return NewLevelEvent(AnalyticsData().eventLevelStats, levelId, position)
        .Add(Data::PARAM_TIME_SPENT, levelStats.LevelStatsTimeInSeconds())
        .Add(Data::PARAM_HINTS_USED, levelStats.LevelStatsHintUsed())
        .Add(Data::PARAM_PLACEMENT, placement);
}

TrackEventBuilder& BasicEventTracker::LevelExitEvent(std::string_view levelId, std::string_view position,
                                                     std::string_view placement) {
    // The level is closed before its totals are read. That works because LevelStats::LeaveLevel
    // stops the clocks but keeps the values.
    levelStatsTracker.OnLevelExit();
    return LevelEndEvent(AnalyticsData().eventLevelExited, levelId, position, std::nullopt, placement);
}

TrackEventBuilder& BasicEventTracker::LevelFinishEvent(std::string_view levelId, std::string_view position,
                                                       std::optional<std::string_view> result,
                                                       std::string_view placement) {
    levelStatsTracker.OnLevelFinish();
    return LevelEndEvent(AnalyticsData().eventLevelFinished, levelId, position, result, placement);
}

TrackEventBuilder& BasicEventTracker::ButtonTapEvent(std::string_view buttonName) {
    return NewEvent(AnalyticsData().eventButtonTap).Add(Data::PARAM_BUTTON_NAME, buttonName);
}

TrackEventBuilder& BasicEventTracker::SessionStartEvent(int sessionCount, std::string_view sessionType) {
    return NewEvent(AnalyticsData().eventSessionStart)
        .Add(Data::PARAM_SESSION_COUNT, sessionCount)
        .Add(Data::PARAM_SESSION_TYPE, sessionType);
}

TrackEventBuilder& BasicEventTracker::HintUseEvent(std::string_view levelId, std::string_view hintType) {
    // Counted at once, so later statistics include the hint even if the caller never tracks this
    // event.
    levelStats.UseHint();
    return NewEvent(AnalyticsData().eventHintUse)
        .Add(Data::PARAM_LEVEL_ID, levelId)
        .Add(Data::PARAM_HINT_TYPE, hintType)
        .Add(Data::PARAM_TIME_SPENT, levelStats.LevelTimeInSeconds());
}

// Clearing drops the parameters of the previous event. A reference kept from ButtonTapEvent would,
// after a call of HintUseEvent, hold the hint event, because both are the same object.
TrackEventBuilder& BasicEventTracker::NewEvent(const AnalyticEvent& event) {
    eventBuilder.Clear();
    return eventBuilder.SetEvent(event);
}

void BasicEventTracker::TrackLevelReachedIfNecessary(int completedLevels) {
    const std::vector<LevelReachedData>& milestones = AnalyticsData().levelReachedData;
    // Only an exact match counts: with milestones at 5 and 10, a total of 7 sends nothing. Nothing
    // here remembers what was sent, so a second call with the same total sends the event again.
    const auto reached = std::ranges::find(milestones, completedLevels, &LevelReachedData::levelIndex);
    if (reached != milestones.end()) {
        // Padded to at least two digits: 5 ends in "05", 12 in "12" and 100 in "100". The string
        // is a local, so it outlives the Track call below.
        const std::string name = fmt::format("{}{:02}", Data::LEVEL_REACHED_PREFIX, completedLevels);
        NewEvent({reached->affectedAnalytics, name, reached->adjustToken}).Track();
    }
}

void BasicEventTracker::TrackAdNotShown(const AdFailInfo& info) {
    // The list is empty before Initialize, so an earlier report reaches nobody; the same goes for
    // revenue and clicks.
    for (IAnalyticsEventTracker* tracker : EventTrackers()) {
        tracker->TrackAdNotShown(info);
    }
}

void BasicEventTracker::TrackRevenue(const AdShowInfo& info) {
    for (IAnalyticsEventTracker* tracker : EventTrackers()) {
        tracker->TrackRevenue(info);
    }
}

void BasicEventTracker::TrackAdClick(const AdClickInfo& info) {
    for (IAnalyticsEventTracker* tracker : EventTrackers()) {
        tracker->TrackAdClick(info);
    }
}

TrackEventBuilder& BasicEventTracker::NewLevelEvent(const AnalyticEvent& event, std::string_view levelId,
                                                    std::string_view position) {
    return NewEvent(event).Add(Data::PARAM_LEVEL_ID, levelId).Add(Data::PARAM_POSITION, position);
}

// Shared by exit and finish. Time and hints are those of the whole level, read when this runs, so
// the callers notify the statistics tracker beforehand.
TrackEventBuilder& BasicEventTracker::LevelEndEvent(const AnalyticEvent& event, std::string_view levelId,
                                                    std::string_view position, std::optional<std::string_view> result,
                                                    std::string_view placement) {
    return NewLevelEvent(event, levelId, position)
        .Add(Data::PARAM_RESULT, result)
        .Add(Data::PARAM_PLACEMENT, placement)
        .Add(Data::PARAM_TIME_SPENT, levelStats.LevelTimeInSeconds())
        .Add(Data::PARAM_HINTS_USED, levelStats.LevelHintUsed());
}

} // namespace Tolva::Analytics
