#pragma once

#include "contracts/analytics/AnalyticParameter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the ads side hands to analytics.
namespace Tolva::Analytics {

/// How the mediation's waterfall went for one ad. A default value means that none is known.
struct WaterfallInfo {
    std::optional<std::string> name;
    std::optional<std::string> testName;
    std::int64_t latency = 0;
    std::optional<std::string> networkName;
    std::int64_t networkLatency = 0;

    bool operator==(const WaterfallInfo&) const = default;
};

/// A waterfall as the additional parameters of a revenue event.
struct WaterfallParameters {
    WaterfallInfo waterfallInfo;

    std::vector<AnalyticParameter> GetWaterfallParameters() const {
        return {
            {"waterfall_name", waterfallInfo.name},
            {"waterfall_test_name", waterfallInfo.testName},
            {"waterfall_latency", waterfallInfo.latency},
            {"waterfall_network_name", waterfallInfo.networkName},
            {"waterfall_network_latency", waterfallInfo.networkLatency},
        };
    }
};

/// One paid impression.
struct AdShowInfo {
    double revenue = 0.0; ///< In US dollars.
    std::optional<std::string> placement;
    std::string adFormat;
    std::string network;
    std::optional<std::string> adUnitName;
    std::optional<std::string> networkPlacementId;
    std::optional<std::string> adReviewCreativeId;
    std::vector<AnalyticParameter> additionalParameters;
};

/// An ad that was asked for and not shown.
struct AdFailInfo {
    std::string placement;
    int countInRow = 0;
    std::string reason;
    int errorCode = 0;
    std::string adFormat;
    std::optional<std::string> network; ///< Known only for an ad that failed to display.
    WaterfallInfo waterfallInfo;
};

struct AdClickInfo {
    std::string adFormat;
    std::string network;
    std::string placement;
    std::string networkPlacementId;
    std::string adReviewCreativeId;
};

} // namespace Tolva::Analytics
