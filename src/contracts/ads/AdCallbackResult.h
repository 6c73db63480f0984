#pragma once

#include "contracts/ads/AdFailureReason.h"
#include "contracts/ads/RevenuePaidInfo.h"

#include <functional>
#include <optional>
#include <string>

namespace Tolva::Ads {

struct AdFailure {
    AdFailureReason reason = AdFailureReason::NotInitialized;
    int errorCode = 0;                  ///< The mediation service's code; 0 when there is none.
    std::optional<std::string> network; ///< The network whose ad failed to display.
    RevenueWaterfallInfo waterfallInfo;

    static const AdFailure Timeout;
    static const AdFailure Dismissed;
    static const AdFailure Skipped;
    static const AdFailure Busy;
    static const AdFailure NotReady;

    /// In both, a code that means a lost connection makes the reason NoConnection.
    static AdFailure FromLoadError(int errorCode, AdFailureReason reason);
    static AdFailure FromDisplayError(const Sdk::AdError& errorInfo, const Sdk::AdInfo& adInfo);

    bool operator==(const AdFailure&) const = default;
};

/// How an ad request ended. A reward is due when, and only when, `success` is true.
struct AdCallbackResult {
    bool success = false;
    AdFailure failure; ///< Empty on success.

    static const AdCallbackResult Completed;
    static const AdCallbackResult Dismissed;
    static const AdCallbackResult Busy;
    static const AdCallbackResult Skipped;
    static const AdCallbackResult NotReady;

    static AdCallbackResult FromFailure(AdFailure failure);
    static AdCallbackResult FromLoadFailure(int errorCode, AdFailureReason reason);
    static AdCallbackResult FromDisplayFailure(const Sdk::AdError& errorInfo, const Sdk::AdInfo& adInfo);

    bool IsDismissed() const { return !success && failure.reason == AdFailureReason::Dismissed; }
    bool IsSkipped() const { return !success && failure.reason == AdFailureReason::Skipped; }
    bool IsNoFill() const;

    bool operator==(const AdCallbackResult&) const = default;
};

/// Called exactly once for a request, possibly before the request returns. May be empty.
/// The ads outlive every scene, so a callback that uses a shorter-lived object must be guarded (Engine::Lifetime).
using AdCallback = std::function<void(const AdCallbackResult&)>;

/// Calls the callback, if there is one.
inline void Report(const AdCallback& callback, const AdCallbackResult& result) {
    if (callback) {
        callback(result);
    }
}

} // namespace Tolva::Ads
