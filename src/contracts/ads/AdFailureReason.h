#pragma once

#include <string_view>

namespace Tolva::Ads {

/// Why an ad request did not succeed.
enum class AdFailureReason {
    NotInitialized = 0,
    NoConnection = 1,
    NotReady = 2,       ///< Nothing is loaded, and no load is known to have failed.
    NotReadyFailed = 3, ///< Nothing is loaded, because the last load failed.
    FailedToLoad = 4,   ///< The load that the caller waited for failed.
    FailedToDisplay = 5,
    Timeout = 6,
    Dismissed = 7, ///< A rewarded ad was closed before it granted its reward.
    Skipped = 8,   ///< The conditions for an interstitial were not met.
    Busy = 9,      ///< Another ad is loading or on screen, or a newer request took this one's place.
};

namespace AdFailureReasonExtensions {

constexpr std::string_view AnalyticsReason(AdFailureReason reason) {
    switch (reason) {
    case AdFailureReason::NotInitialized:
        return "not_initialized";
    case AdFailureReason::NoConnection:
        return "no_connection";
    case AdFailureReason::NotReady:
        return "not_ready";
    case AdFailureReason::NotReadyFailed:
        return "not_ready_failed";
    case AdFailureReason::FailedToLoad:
        return "failed_to_load";
    case AdFailureReason::FailedToDisplay:
        return "failed_to_display";
    case AdFailureReason::Timeout:
        return "timeout";
    default:
        return "Unknown";
    }
}

} // namespace AdFailureReasonExtensions

} // namespace Tolva::Ads
