#pragma once

#include "engine/runtime/Task.h"

#include <string_view>

namespace Tolva::Sdk {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

constexpr std::string_view Name(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::ErrorRequestingFlow:
        return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
        return "ErrorLaunchingFlow";
    case ReviewErrorCode::NoError:
        break;
    }
    return "NoError";
}

/// The store's leave to launch the flow once.
struct ReviewInfo {
    int token = 0;
};

struct ReviewRequest {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo info;
};

/// The store's in-app review. Both steps finish on a later frame.
class IReviewSdk {
public:
    virtual ~IReviewSdk() = default;

    virtual Engine::Task<ReviewRequest> RequestReviewFlow() = 0;
    /// Finishes when the sheet has gone. The app learns neither the rating nor whether there was a sheet at all.
    virtual Engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

} // namespace Tolva::Sdk
