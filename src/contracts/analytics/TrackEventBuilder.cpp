/*
 * Gathers parameters in one reused vector and passes them, with the event last set, to the
 * tracker. SetEvent and Track both leave the list as it is, so Clear must run between events, or
 * the old parameters go out with the next one.
 */
#include "contracts/analytics/TrackEventBuilder.h"

#include "contracts/analytics/IAnalyticsEventTracker.h"

#include <utility>

namespace Tolva::Analytics {

TrackEventBuilder::TrackEventBuilder(std::size_t initialCapacity, IAnalyticsEventBaseTracker& tracker,
                                     Engine::NumberCulture culture)
    : tracker(tracker), culture(culture) {
    // Clear keeps this capacity, so later events reuse the same storage.
    paramsToTrack.reserve(initialCapacity);
}

TrackEventBuilder& TrackEventBuilder::SetEvent(const AnalyticEvent& event) {
    analyticsEvent = event;
    return *this;
}

TrackEventBuilder& TrackEventBuilder::Add(std::string_view name, std::optional<std::string_view> text) {
    return text ? Add({name, *text}) : *this;
}

TrackEventBuilder& TrackEventBuilder::Add(AnalyticParameter parameter) {
    paramsToTrack.push_back(std::move(parameter));
    return *this;
}

void TrackEventBuilder::Track() const {
    if (paramsToTrack.empty()) {
        tracker.TrackEvent(analyticsEvent);
    } else {
        tracker.TrackEvent(analyticsEvent, paramsToTrack);
    }
}

} // namespace Tolva::Analytics
