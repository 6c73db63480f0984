#pragma once

#include "contracts/analytics/AdInfo.h"
#include "contracts/analytics/AnalyticEvent.h"
#include "contracts/analytics/AnalyticParameter.h"

#include <span>

namespace Tolva::Analytics {

struct AnalyticsData;

/// Something that finished events are sent to.
class IAnalyticsEventBaseTracker {
public:
    virtual ~IAnalyticsEventBaseTracker() = default;

    /// The catalogue must outlive the tracker's use.
    virtual void Init(const AnalyticsData& data) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void TrackAdNotShown(const AdFailInfo& info) = 0;
    virtual void TrackRevenue(const AdShowInfo& info) = 0;
    virtual void TrackAdClick(const AdClickInfo& info) = 0;
    virtual void TrackEvent(const AnalyticEvent& event, std::span<const AnalyticParameter> parameters) = 0;
    virtual void TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) = 0;
    virtual void TrackEvent(const AnalyticEvent& event) = 0;
};

/// The tracker of one outside service. It is given every event, and sends those flagged for its service.
class IAnalyticsEventTracker : public IAnalyticsEventBaseTracker {};

} // namespace Tolva::Analytics
