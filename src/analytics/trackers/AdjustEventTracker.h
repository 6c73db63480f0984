#pragma once

#include "contracts/analytics/IAnalyticsEventTracker.h"

namespace Tolva::Sdk {
struct AttributionAdRevenue;
class IAttributionSdk;
} // namespace Tolva::Sdk

namespace Tolva::Analytics {

/// Reports a paid impression to the attribution SDK.
class AdjustRevenueTracker {
public:
    explicit AdjustRevenueTracker(Sdk::IAttributionSdk& sdk) : sdk(sdk) {}
    virtual ~AdjustRevenueTracker() = default;

    void Track(const AdShowInfo& info);

protected:
    virtual void AddParameters(Sdk::AttributionAdRevenue& record, const AdShowInfo& info);

private:
    Sdk::IAttributionSdk& sdk;
};

/// Sends to the attribution SDK what is flagged for it. An event also needs a token; revenue does not.
class AdjustEventTracker final : public IAnalyticsEventTracker {
public:
    AdjustEventTracker(Sdk::IAttributionSdk& sdk, AdjustRevenueTracker& revenueTracker)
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
    Sdk::IAttributionSdk& sdk;
    AdjustRevenueTracker& revenueTracker;
    const AnalyticsData* analyticsData = nullptr;
};

} // namespace Tolva::Analytics
