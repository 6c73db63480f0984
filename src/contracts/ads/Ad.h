/*
 * Gives each ad format two fixed texts, a capitalised name and a lower-case form for analytics.
 */
#pragma once

#include <string_view>

namespace Tolva::Ads {

/// An ad format.
enum class Ad { Banner = 0, Interstitial = 1, Rewarded = 2 };

constexpr std::string_view Name(Ad ad) {
    switch (ad) {
    case Ad::Banner:
        return "Banner";
    case Ad::Interstitial:
        return "Interstitial";
    case Ad::Rewarded:
        return "Rewarded";
    }
    // Reached only by a number cast to Ad that matches no enumerator, such as 7.
    return "Unknown";
}

namespace AdExtensions {

constexpr std::string_view AnalyticsString(Ad ad) {
    switch (ad) {
    case Ad::Banner:
        return "banner";
    case Ad::Interstitial:
        return "interstitial";
    case Ad::Rewarded:
        return "rewarded";
    }
    return "unknown";
}

} // namespace AdExtensions

} // namespace Tolva::Ads
