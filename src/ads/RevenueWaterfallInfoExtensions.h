/*
 * Turns an ad waterfall record into its analytics counterpart.
 */
#pragma once

#include "contracts/ads/RevenuePaidInfo.h"
#include "contracts/analytics/AdInfo.h"

namespace Tolva::Ads::RevenueWaterfallInfoExtensions {

inline Analytics::WaterfallInfo AnalyticsInfo(const RevenueWaterfallInfo& info) {
    // Values are matched by position, so this order must follow WaterfallInfo.
    return {info.name, info.testName, info.latency, info.networkName, info.networkLatency};
}

} // namespace Tolva::Ads::RevenueWaterfallInfoExtensions
