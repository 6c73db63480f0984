/*
 * Declares a rating service whose rated flag lives in the preferences, not in a member, so it
 * outlasts the process.
 */
#pragma once

#include "contracts/core/IPreferences.h"
#include "contracts/device/IRateUsService.h"
#include "engine/runtime/Task.h"
#include "sdk/review/IReviewSdk.h"

namespace Tolva::Device {

class RateUsService final : public IRateUsService {
public:
    RateUsService(Core::IPreferences& preferences, Sdk::IReviewSdk& review)
        : preferences(preferences), review(review) {}

    const Engine::Event<int>& UserRatedApp() const override { return userRatedApp; }
    bool IsUserRatedApp() const override { return preferences.IsUserRatedApp(); }
    void ShowNativePopup(std::function<void()> callback) override;
    void SetUserRating(int rating) override;

private:
    // Takes the callback by value, so that the coroutine owns it while it is suspended.
    Engine::Task<> RunReviewFlow(std::function<void()> callback);

    Core::IPreferences& preferences;
    Sdk::IReviewSdk& review;
    Engine::Event<int> userRatedApp;
    // Declared last and so destroyed first, while the members that a running flow uses still
    // exist.
    Engine::TaskScope tasks;
};

} // namespace Tolva::Device
