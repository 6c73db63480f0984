/*
 * Builds the results that ad callbacks receive, from fixed outcomes or from SDK errors. Load and
 * display errors first become an AdFailure, where ReasonFor picks the reason, and FromFailure then
 * wraps it in an unsuccessful result. The raw error code is kept beside the reason, and IsNoFill
 * depends on it.
 */
#include "contracts/ads/AdCallbackResult.h"

#include "sdk/mediation/MediationRecords.h"

#include <utility>

namespace Tolva::Ads {

namespace {

// A connection code overrides the reason the caller suggests; with any other code that reason
// stands. A load that failed with NETWORK_ERROR is thus NoConnection even if the caller passed
// Timeout.
AdFailureReason ReasonFor(int errorCode, AdFailureReason otherwise) {
    using namespace Sdk::AdErrorCodes;
    const bool connectionLost = errorCode == NO_NETWORK || errorCode == NETWORK_TIMEOUT || errorCode == NETWORK_ERROR;
    return connectionLost ? AdFailureReason::NoConnection : otherwise;
}

} // namespace

// Constant-initialised, so that another file's statics may copy them.
constinit const AdFailure AdFailure::Timeout{.reason = AdFailureReason::Timeout};
constinit const AdFailure AdFailure::Dismissed{.reason = AdFailureReason::Dismissed};
constinit const AdFailure AdFailure::Skipped{.reason = AdFailureReason::Skipped};
constinit const AdFailure AdFailure::Busy{.reason = AdFailureReason::Busy};
constinit const AdFailure AdFailure::NotReady{.reason = AdFailureReason::NotReady};

// The reasons are spelled out again below instead of copying the AdFailure constants, since those
// are const but not constexpr and cannot be read in a constant initializer.
constinit const AdCallbackResult AdCallbackResult::Completed{.success = true};
constinit const AdCallbackResult AdCallbackResult::Dismissed{.failure = {.reason = AdFailureReason::Dismissed}};
constinit const AdCallbackResult AdCallbackResult::Busy{.failure = {.reason = AdFailureReason::Busy}};
constinit const AdCallbackResult AdCallbackResult::Skipped{.failure = {.reason = AdFailureReason::Skipped}};
constinit const AdCallbackResult AdCallbackResult::NotReady{.failure = {.reason = AdFailureReason::NotReady}};

AdFailure AdFailure::FromLoadError(int errorCode, AdFailureReason reason) {
    return {.reason = ReasonFor(errorCode, reason), .errorCode = errorCode};
}

// Unlike a load error, this also records the network and the waterfall, which come from the SDK's
// two records.
AdFailure AdFailure::FromDisplayError(const Sdk::AdError& errorInfo, const Sdk::AdInfo& adInfo) {
    return {.reason = ReasonFor(errorInfo.code, AdFailureReason::FailedToDisplay),
            .errorCode = errorInfo.code,
            .network = adInfo.networkName,
            .waterfallInfo = RevenueWaterfallInfo::FromErrorInfo(errorInfo)};
}

AdCallbackResult AdCallbackResult::FromFailure(AdFailure failure) {
    return {.success = false, .failure = std::move(failure)};
}

AdCallbackResult AdCallbackResult::FromLoadFailure(int errorCode, AdFailureReason reason) {
    return FromFailure(AdFailure::FromLoadError(errorCode, reason));
}

AdCallbackResult AdCallbackResult::FromDisplayFailure(const Sdk::AdError& errorInfo, const Sdk::AdInfo& adInfo) {
    return FromFailure(AdFailure::FromDisplayError(errorInfo, adInfo));
}

// Asks the stored code, not the reason, because the reason is whatever the caller of
// FromLoadFailure chose.
bool AdCallbackResult::IsNoFill() const {
    return !success && failure.errorCode == Sdk::AdErrorCodes::NO_FILL;
}

} // namespace Tolva::Ads
