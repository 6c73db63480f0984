/*
 * Runs a review in two steps: the request hands out a numbered token, and the launch spends it and
 * shows the sheet only if the token was still unused. Each step is appended to the journal with
 * the name of its error, and a rating follows when the player gave one.
 */
#include "sdk/review/LocalReviewSdk.h"

#include "engine/platform/SettingsSection.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/World.h"
#include "sdk/review/ReviewSheet.h"

namespace Tolva::Sdk {

void ReviewSettings::Read(Engine::SettingsSection& section) {
    section.ReadSeconds("latency", latency);
    section.Read("request_fails", requestFails);
    section.Read("launch_fails", launchFails);
}

LocalReviewSdk::LocalReviewSdk(Engine::World& world, const std::filesystem::path& dataDirectory,
                               const ReviewSettings& settings)
    : world(world), settings(settings), journal(dataDirectory / "reviews.jsonl", world.GetRuntime().Workers()) {}

Engine::Task<ReviewRequest> LocalReviewSdk::RequestReviewFlow() {
    co_await Engine::Delay(settings.latency, Engine::TimeKind::Real);
    ReviewRequest request;
    if (settings.requestFails) {
        request.error = ReviewErrorCode::ErrorRequestingFlow;
    } else {
        // Tokens count up from 1, so the 0 of a default ReviewInfo is not in the set and a launch
        // without a request fails.
        request.info.token = ++lastToken;
        unusedTokens.insert(lastToken);
    }
    Note("request", request.error);
    co_return request;
}

Engine::Task<ReviewErrorCode> LocalReviewSdk::LaunchReviewFlow(ReviewInfo info) {
    co_await Engine::NextFrame();
    // The erase stands first so that the token is spent even when launchFails is set. A second
    // launch with it erases nothing and fails.
    if (unusedTokens.erase(info.token) == 0 || settings.launchFails) {
        Note("launch", ReviewErrorCode::ErrorLaunchingFlow);
        co_return ReviewErrorCode::ErrorLaunchingFlow;
    }
    Note("launch", ReviewErrorCode::NoError);
    const std::optional<int> stars = co_await ShowReviewSheet(world);
    if (stars) {
        NoteRating(*stars);
    }
    co_return ReviewErrorCode::NoError;
}

void LocalReviewSdk::Note(std::string_view step, ReviewErrorCode error) {
    journal.Append({{"event", step}, {"error", Name(error)}});
}

void LocalReviewSdk::NoteRating(int stars) {
    journal.Append({{"event", "rating"}, {"stars", stars}});
}

} // namespace Tolva::Sdk
