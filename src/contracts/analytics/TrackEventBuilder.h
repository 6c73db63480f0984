#pragma once

#include "contracts/analytics/AnalyticEvent.h"
#include "contracts/analytics/AnalyticParameter.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Tolva::Analytics {

class IAnalyticsEventBaseTracker;

/// Gathers one event's parameters. A tracker has one builder for all events: track each before starting the next.
class TrackEventBuilder {
public:
    /// Numbers are written in the given culture.
    TrackEventBuilder(std::size_t initialCapacity, IAnalyticsEventBaseTracker& tracker, Engine::NumberCulture culture);

    TrackEventBuilder& SetEvent(const AnalyticEvent& event);
    /// An absent text adds nothing; an empty one is added.
    TrackEventBuilder& Add(std::string_view name, std::optional<std::string_view> text);
    TrackEventBuilder& Add(std::string_view name, std::int64_t value) { return Add({name, value}); }
    TrackEventBuilder& Add(std::string_view name, int value) { return Add({name, value}); }
    TrackEventBuilder& Add(std::string_view name, double value) { return Add({name, value, culture}); }
    TrackEventBuilder& Add(AnalyticParameter parameter);
    void Clear() { paramsToTrack.clear(); }
    void Track() const;

    std::span<const AnalyticParameter> ParamsToTrack() const { return paramsToTrack; }

private:
    std::vector<AnalyticParameter> paramsToTrack;
    IAnalyticsEventBaseTracker& tracker;
    Engine::NumberCulture culture;
    AnalyticEvent analyticsEvent;
};

} // namespace Tolva::Analytics
