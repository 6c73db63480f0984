/*
 * Forwards each call to the child trackers in list order. Until Initialize runs, the view that the
 * loops walk is empty, so events and consent given earlier reach nobody and are not kept for
 * later.
 */
#include "analytics/EventTrackerBase.h"

#include <utility>

namespace Tolva::Analytics {

EventTrackerBase::EventTrackerBase(Analytics::AnalyticsData data, std::vector<IAnalyticsEventTracker*> children)
    : analyticsData(std::move(data)), children(std::move(children)) {}

void EventTrackerBase::Initialize() {
    // A view of the member vector, not a copy: resizing `children` after this would leave it
    // dangling. It must be set before Init, which loops over it.
    eventTrackers = children;
    Init(analyticsData);
}

void EventTrackerBase::Init(const Analytics::AnalyticsData& data) {
    for (IAnalyticsEventTracker* tracker : eventTrackers) {
        tracker->Init(data);
    }
}

void EventTrackerBase::SetConsent(bool hasConsent) {
    for (IAnalyticsEventTracker* tracker : eventTrackers) {
        tracker->SetConsent(hasConsent);
    }
}

void EventTrackerBase::TrackEvent(const AnalyticEvent& event, std::span<const AnalyticParameter> parameters) {
    for (IAnalyticsEventTracker* tracker : eventTrackers) {
        tracker->TrackEvent(event, parameters);
    }
}

void EventTrackerBase::TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) {
    for (IAnalyticsEventTracker* tracker : eventTrackers) {
        tracker->TrackEvent(event, parameter);
    }
}

void EventTrackerBase::TrackEvent(const AnalyticEvent& event) {
    for (IAnalyticsEventTracker* tracker : eventTrackers) {
        tracker->TrackEvent(event);
    }
}

} // namespace Tolva::Analytics
