/*
 * Records that the player has rated and runs the platform's review flow as a background task.
 */
#include "device/rateus/RateUsService.h"

#include "core/logging/DevLog.h"

#include <utility>

namespace Tolva::Device {

void RateUsService::SetUserRating(int rating) {
    // Stored before the event, so handlers already see IsUserRatedApp as true. The rating itself
    // goes only to the handlers.
    preferences.SetIsUserRatedApp(true);
    userRatedApp.Raise(rating);
}

void RateUsService::ShowNativePopup(std::function<void()> callback) {
    tasks.Start(RunReviewFlow(std::move(callback)));
}

Engine::Task<> RateUsService::RunReviewFlow(std::function<void()> callback) {
    const Sdk::ReviewRequest request = co_await review.RequestReviewFlow();
    Sdk::ReviewErrorCode error = request.error;
    if (error == Sdk::ReviewErrorCode::NoError) {
        auto launch = review.LaunchReviewFlow(request.info);
        error = co_await launch;
    }
    if (error != Sdk::ReviewErrorCode::NoError) {
        Core::DevLog::Error(Name(error));
    }
    // Runs after a failure too, so a caller can continue either way; an empty callback is allowed.
    if (callback) {
        callback();
    }
}

} // namespace Tolva::Device
