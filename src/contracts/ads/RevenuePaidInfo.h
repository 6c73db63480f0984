#pragma once

#include "contracts/ads/Ad.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tolva::Sdk {
struct AdError;
struct AdInfo;
} // namespace Tolva::Sdk

namespace Tolva::Ads {

/// The mediation waterfall behind an impression or a failure, and its slowest network.
/// The default value stands for "no waterfall".
struct RevenueWaterfallInfo {
    std::optional<std::string> name;
    std::optional<std::string> testName;
    std::int64_t latency = 0; ///< Milliseconds.
    std::optional<std::string> networkName;
    std::int64_t networkLatency = 0; ///< Milliseconds.

    static RevenueWaterfallInfo FromAdInfo(const Sdk::AdInfo& adInfo);
    static RevenueWaterfallInfo FromErrorInfo(const Sdk::AdError& errorInfo);

    std::string ToString() const;
    bool operator==(const RevenueWaterfallInfo&) const = default;
};

/// One paid impression.
struct RevenuePaidInfo {
    Ad ad = Ad::Banner;
    double revenue = 0.0;
    std::optional<std::string> placement;
    std::string network;
    RevenueWaterfallInfo waterfallInfo;
};

} // namespace Tolva::Ads
