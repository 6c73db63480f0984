/*
 * Builds the parameter lists for ads that failed or were clicked, and holds the keys that the
 * revenue trackers use as well, so that a fact has the same name in each of these events.
 */
#pragma once

#include "contracts/analytics/AdInfo.h"

#include <string_view>
#include <vector>

/// The parameters of the ad events that every service receives alike.
namespace Tolva::Analytics::AdParameters {

inline constexpr std::string_view AD_FORMAT = "ad_format";
inline constexpr std::string_view NETWORK = "network";
inline constexpr std::string_view PLACEMENT = "placement";
inline constexpr std::string_view PLACEMENT_ID = "placement_id";
inline constexpr std::string_view CREATIVE_ID = "ad_review_creative_id";

// The argument's type picks the overload. A failure carries its reason, error code and count in a
// row, but neither PLACEMENT_ID nor CREATIVE_ID.
inline std::vector<AnalyticParameter> Of(const AdFailInfo& info) {
    return {
        {PLACEMENT, info.placement},    {"count_in_row", info.countInRow}, {"reason", info.reason},
        {"error_code", info.errorCode}, {AD_FORMAT, info.adFormat},        {NETWORK, info.network},
    };
}

inline std::vector<AnalyticParameter> Of(const AdClickInfo& info) {
    return {
        {AD_FORMAT, info.adFormat},
        {NETWORK, info.network},
        {PLACEMENT, info.placement},
        {PLACEMENT_ID, info.networkPlacementId},
        {CREATIVE_ID, info.adReviewCreativeId},
    };
}

} // namespace Tolva::Analytics::AdParameters
