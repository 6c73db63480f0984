/*
 * Condenses the mediation service's waterfall records into a RevenueWaterfallInfo, by one path for
 * shown ads and for errors, and formats it as text.
 */
#include "contracts/ads/RevenuePaidInfo.h"

#include "sdk/mediation/MediationRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace Tolva::Ads {

namespace {

/// Among equals, the first.
const Sdk::NetworkResponse& SelectNetworkWithMaxLatency(std::span<const Sdk::NetworkResponse> responses) {
    // The range must not be empty, since the end iterator would be dereferenced; Summarize checks
    // this first. Latencies of 120, 340 and 340 select the second response.
    return *std::ranges::max_element(responses, {}, &Sdk::NetworkResponse::latencyMillis);
}

RevenueWaterfallInfo Summarize(const std::optional<Sdk::Waterfall>& waterfall) {
    if (!waterfall || waterfall->networkResponses.empty()) {
        return {};
    }
    const Sdk::NetworkResponse& slowest = SelectNetworkWithMaxLatency(waterfall->networkResponses);
    // The first latency is the waterfall's own figure, not a sum over its networks; the last
    // belongs to the slowest network alone.
    return {waterfall->name, waterfall->testName, waterfall->latencyMillis, slowest.networkName, slowest.latencyMillis};
}

} // namespace

RevenueWaterfallInfo RevenueWaterfallInfo::FromAdInfo(const Sdk::AdInfo& adInfo) {
    return Summarize(adInfo.waterfall);
}

RevenueWaterfallInfo RevenueWaterfallInfo::FromErrorInfo(const Sdk::AdError& errorInfo) {
    return Summarize(errorInfo.waterfall);
}

std::string RevenueWaterfallInfo::ToString() const {
    // Missing names print as "null", while missing latencies print as 0. The text ends with a
    // space.
    return fmt::format("waterfallName={}, waterfallTestName={}, waterfallLatency={}, waterfallNetworkName={}, "
                       "waterfallNetworkLatency={} ",
                       name.value_or("null"), testName.value_or("null"), latency, networkName.value_or("null"),
                       networkLatency);
}

} // namespace Tolva::Ads
