#pragma once

#include "contracts/analytics/AdInfo.h"

#include <span>
#include <string_view>

namespace Tolva::Sdk {
class IAnalyticsSdk;
}

namespace Tolva::Analytics {

/// Reports a paid impression to the analytics SDK as the game's own revenue event.
class FirebaseRevenueTracker {
public:
    explicit FirebaseRevenueTracker(Sdk::IAnalyticsSdk& sdk) : sdk(sdk) {}
    virtual ~FirebaseRevenueTracker() = default;

    virtual void Track(std::string_view eventName, const AdShowInfo& info);

protected:
    /// Logs the impression's standard parameters, then `own`, then its additional ones.
    void Log(std::string_view eventName, const AdShowInfo& info, std::span<const AnalyticParameter> own);

private:
    Sdk::IAnalyticsSdk& sdk;
};

/// Reports it as the SDK's standard ad-impression event, after or instead of the game's own.
class FirebaseImpressionRevenueTracker final : public FirebaseRevenueTracker {
public:
    static constexpr std::string_view PLATFORM_APPLOVIN = "AppLovin";

    explicit FirebaseImpressionRevenueTracker(Sdk::IAnalyticsSdk& sdk, bool trackOriginalImpression = true)
        : FirebaseRevenueTracker(sdk), trackOriginalImpression(trackOriginalImpression) {}

    void Track(std::string_view eventName, const AdShowInfo& info) override;

private:
    bool trackOriginalImpression;
};

} // namespace Tolva::Analytics
