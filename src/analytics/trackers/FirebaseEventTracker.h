/*
 * Declares the tracker that passes flagged events to the analytics SDK, and the parameter
 * conversion that it shares with the revenue tracker. It owns neither the SDK, the revenue tracker
 * nor the event definitions, so all three have to outlive its use of them.
 */
#pragma once

#include "contracts/analytics/IAnalyticsEventTracker.h"
#include "sdk/analytics/IAnalyticsSdk.h"

#include <vector>

namespace Tolva::Analytics {

class FirebaseRevenueTracker;

/// Sends to the analytics SDK what is flagged for it.
class FirebaseEventTracker final : public IAnalyticsEventTracker {
public:
    FirebaseEventTracker(Sdk::IAnalyticsSdk& sdk, FirebaseRevenueTracker& revenueTracker)
        : sdk(sdk), revenueTracker(revenueTracker) {}

    void Init(const AnalyticsData& data) override { analyticsData = &data; }
    void SetConsent(bool hasConsent) override;
    void TrackAdNotShown(const AdFailInfo& info) override;
    void TrackRevenue(const AdShowInfo& info) override;
    void TrackAdClick(const AdClickInfo& info) override;
    void TrackEvent(const AnalyticEvent& event, std::span<const AnalyticParameter> parameters) override;
    void TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) override;
    void TrackEvent(const AnalyticEvent& event) override;

private:
    Sdk::IAnalyticsSdk& sdk;
    FirebaseRevenueTracker& revenueTracker;
    // Null until Init, which keeps the address of the data and not a copy. The TrackEvent
    // overloads do not read it; the ad and revenue methods do.
    const AnalyticsData* analyticsData = nullptr;
};

/// Throws std::out_of_range for a parameter of no known type.
std::vector<Sdk::EventParameter> ToSdkParameters(std::span<const AnalyticParameter> parameters);

} // namespace Tolva::Analytics
