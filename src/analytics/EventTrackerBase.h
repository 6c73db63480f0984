#pragma once

#include "contracts/analytics/AnalyticsData.h"
#include "contracts/analytics/IAnalyticsEventTracker.h"

#include <span>
#include <vector>

namespace Tolva::Analytics {

/// Owns the catalogue, and hands every event to each of its child trackers, in order. It filters nothing.
class EventTrackerBase : public IAnalyticsEventBaseTracker {
public:
    virtual const Analytics::AnalyticsData& AnalyticsData() const { return analyticsData; }
    /// Gives the children the catalogue. They receive nothing before that.
    virtual void Initialize();

    void Init(const Analytics::AnalyticsData& data) final;
    void SetConsent(bool hasConsent) final;
    void TrackEvent(const AnalyticEvent& event, std::span<const AnalyticParameter> parameters) override;
    void TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) override;
    void TrackEvent(const AnalyticEvent& event) override;

protected:
    EventTrackerBase(Analytics::AnalyticsData data, std::vector<IAnalyticsEventTracker*> children);

    std::span<IAnalyticsEventTracker* const> EventTrackers() const { return eventTrackers; }

private:
    Analytics::AnalyticsData analyticsData;
    std::vector<IAnalyticsEventTracker*> children;
    std::span<IAnalyticsEventTracker* const> eventTrackers; // The children, once they have the catalogue.
};

} // namespace Tolva::Analytics
