#pragma once

#include "contracts/ads/RevenuePaidInfo.h"
#include "contracts/analytics/AdInfo.h"

namespace Tolva::Ads::RevenueWaterfallInfoExtensions {

inline Analytics::WaterfallInfo AnalyticsInfo(const RevenueWaterfallInfo& info) {
    return {info.name.value_or(""), info.testName.value_or(""), info.latency, info.networkName.value_or(""),
            info.networkLatency};
}

} // namespace Tolva::Ads::RevenueWaterfallInfoExtensions
