/*
 * Runs the real event tracker with this object as its one outside service, and keeps what reaches
 * it for a test to read. Events become lines of text, while ad failures and revenues are kept as
 * they came. The parameterized overloads all end in the plain one, which starts the line.
 */
#pragma once

#include "analytics/BasicEventTracker.h"
#include "analytics/stats/CustomLevelStatsTracker.h"
#include "engine/Host.h"

#include <string>
#include <vector>

namespace Tolva::Tests {

/// The real tracker over the shipped catalogue, with a recorder in place of the outside services.
class RecordingAnalytics : private Analytics::IAnalyticsEventTracker {
public:
    explicit RecordingAnalytics(Engine::Host& host, bool initialize = true)
        : stats(host.store, host.runtime), statsTracker(stats, host.lifecycle, frameCounters),
          tracker(Analytics::AnalyticsData::Load(host.assets), {this}, statsTracker,
                  Engine::NumberCulture(host.system.Facts().locale)) {
        // Without this the tracker stays uninitialized, and a test can reach it through Tracker().
        if (initialize) {
            tracker.Initialize();
        }
    }

    Analytics::BasicEventTracker& Tracker() { return tracker; }

    /// Each event as one line, with its parameters in order: "shop_content_tap position=3 item_type=rings".
    const std::vector<std::string>& Events() const { return events; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const std::string& event : events) {
            // An event without parameters has no space, and its whole line is the name.
            names.push_back(event.substr(0, event.find(' ')));
        }
        return names;
    }

    // Forgets the event lines only; `adsNotShown` and `revenues` stay.
    void Clear() { events.clear(); }

    std::vector<Analytics::AdFailInfo> adsNotShown;
    std::vector<Analytics::AdShowInfo> revenues;
    Analytics::DebugFpsCounter::Counters frameCounters;

private:
    void Init(const Analytics::AnalyticsData&) override {}
    void SetConsent(bool) override {}
    void TrackAdNotShown(const Analytics::AdFailInfo& info) override { adsNotShown.push_back(info); }
    void TrackRevenue(const Analytics::AdShowInfo& info) override { revenues.push_back(info); }
    void TrackAdClick(const Analytics::AdClickInfo&) override {}
    void TrackEvent(const Analytics::AnalyticEvent& event) override { events.emplace_back(event.EventName()); }

    void TrackEvent(const Analytics::AnalyticEvent& event, const Analytics::AnalyticParameter& parameter) override {
        TrackEvent(event, std::span(&parameter, 1));
    }

    void TrackEvent(const Analytics::AnalyticEvent& event,
                    std::span<const Analytics::AnalyticParameter> parameters) override {
        // This must come first, as it adds the line that events.back() then extends. A parameter
        // without a string value is written as "name=null".
        TrackEvent(event);
        for (const Analytics::AnalyticParameter& parameter : parameters) {
            events.back() += " " + parameter.name + "=" + parameter.stringValue.value_or("null");
        }
    }

    // The order of these members matters: `statsTracker` refers to `stats`, and `tracker` to
    // `statsTracker`. `events` stands before them, so it exists for as long as the tracker could
    // report to it.
    std::vector<std::string> events;
    Analytics::LevelStats stats;
    Analytics::CustomLevelStatsTracker statsTracker;
    Analytics::BasicEventTracker tracker;
};

} // namespace Tolva::Tests
