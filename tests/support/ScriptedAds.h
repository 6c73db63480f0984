/*
 * Plays the part of the ad system without showing anything. Each request for an ad notes its
 * placement and hands its callback to Answer, which either calls it at once with `outcome` or,
 * when that is empty, queues it in `pending` for Finish. The remaining setters record what they
 * were given, and the getters report plain fields that a test can set or compare.
 */
#pragma once

#include "contracts/ads/IAdsController.h"
#include "contracts/ads/IAdsPresenter.h"
#include "contracts/core/CompositeBool.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tolva::Tests {

/// Ads whose outcome the test decides. It stands in for the presenter and for the controller, and raises no events.
///
///     ads.outcome = Ads::AdCallbackResult::Dismissed;  // Every request ends so, at once.
///     ads.outcome.reset();                             // Requests stay "on screen" ...
///     ads.Finish(Ads::AdCallbackResult::Completed);    // ... until the test ends them.
class ScriptedAds final : public Ads::IAdsPresenter, public Ads::IAdsController, public Ads::IMonetizationAreaHandling {
public:
    // Read at the moment of a request. Setting it later does not end the requests that already
    // wait; those need Finish.
    std::optional<Ads::AdCallbackResult> outcome = Ads::AdCallbackResult::Completed;
    // Only the two readiness queries look at this. A request made while it is false is still noted
    // and answered.
    bool isReady = true;

    /// The placements asked for, in order.
    std::vector<std::string> rewardedRequests;
    std::vector<std::string> interstitialRequests;
    // Empty while no banner is shown.
    std::optional<std::string> bannerPlacement;
    // Empty until it is set, so a test can tell a refusal from a question that was never answered.
    std::optional<bool> hasUserConsent;
    std::optional<bool> doNotSell;
    int debugMenusOpened = 0;
    int sessionResets = 0;

    bool HasPendingAd() const { return !pending.empty(); }

    /// Ends the oldest request that still waits.
    void Finish(const Ads::AdCallbackResult& result) {
        if (pending.empty()) {
            throw std::logic_error("no ad is waiting for its outcome");
        }
        // The request leaves the queue before its callback runs, so a callback that asks for
        // another ad, or looks at HasPendingAd, finds the queue without it. A request made with an
        // empty callback also waits its turn, and ends silently.
        const Ads::AdCallback callback = std::move(pending.front());
        pending.pop_front();
        if (callback) {
            callback(result);
        }
    }

    void ShowBanner(std::string_view placement) override { bannerPlacement = placement; }
    void HideBanner() override { bannerPlacement.reset(); }
    bool IsInterstitialReady() const override { return isReady; }
    bool IsRewardedAdReady() const override { return isReady; }

    void ShowInterstitial(std::string_view placement, Ads::AdCallback callback) override {
        interstitialRequests.emplace_back(placement);
        Answer(std::move(callback));
    }
    // The given ad is ignored, and the request is noted once, by the overload it goes through.
    void ShowInterstitial(std::string_view placement, Ads::Ad, Ads::AdCallback callback) override {
        ShowInterstitial(placement, std::move(callback));
    }
    void LoadAndShowRewardedAd(std::string_view placement, Ads::AdCallback callback) override {
        rewardedRequests.emplace_back(placement);
        Answer(std::move(callback));
    }
    // The number and the flag have no effect on the outcome.
    void LoadAndShowRewardedAd(std::string_view placement, float, Ads::AdCallback callback, bool) override {
        LoadAndShowRewardedAd(placement, std::move(callback));
    }

    // Three accessors share `placementEvent` and three share `resultEvent`. That does no harm
    // while nothing raises them, but a raise would reach the subscribers of all three.
    const PlacementEvent& InterstitialWillShow() const override { return placementEvent; }
    const PlacementEvent& InterstitialDidShow() const override { return placementEvent; }
    const ResultEvent& InterstitialDidFail() const override { return resultEvent; }
    const PlacementEvent& RewardedWillShow() const override { return placementEvent; }
    const ResultEvent& RewardedDidShow() const override { return resultEvent; }
    const ResultEvent& RewardedDidFail() const override { return resultEvent; }
    const Engine::Event<const Ads::RevenuePaidInfo&>& RevenuePaid() const override { return revenuePaid; }
    const Engine::Event<bool>& RewardLoadingAction() const override { return rewardLoading; }

    Ads::IMonetizationAreaHandling& MonetizationAreaHandling() override { return *this; }
    bool IsInitialized() const override { return true; }
    bool IsAdsEnabled() const override { return isAdsEnabled; }
    void SetIsAdsEnabled(bool value) override { isAdsEnabled = value; }
    Core::CompositeBool& IsBannerEnabled() override { return isBannerEnabled; }
    void ResetSessionValues() override { ++sessionResets; }
    // Reports success before it returns. The callback must not be empty, as calling an empty
    // std::function throws.
    void Initialize(std::function<void(bool)> callback) override { callback(true); }
    void OpenDebugMenu() override { ++debugMenusOpened; }
    void SetHasUserConsent(bool value) override { hasUserConsent = value; }
    void SetDoNotSell(bool value) override { doNotSell = value; }

    // Areas nest: after two calls of EnterArea and one of LeaveArea, `areas` is 1 and this still
    // holds. An ad that waits for Finish counts as an area too.
    bool IsInArea() const override { return areas > 0 || HasPendingAd(); }
    const Engine::Event<>& AreaLeft() const override { return areaLeft; }
    void EnterArea() override { ++areas; }
    void LeaveArea() override { --areas; }

private:
    // With an outcome set, the callback runs inside the request itself, before the caller gets
    // control back.
    void Answer(Ads::AdCallback callback) {
        if (!outcome) {
            pending.push_back(std::move(callback));
        } else if (callback) {
            callback(*outcome);
        }
    }

    std::deque<Ads::AdCallback> pending;
    bool isAdsEnabled = true;
    int areas = 0;
    Core::CompositeBool isBannerEnabled{true};
    PlacementEvent placementEvent;
    ResultEvent resultEvent;
    Engine::Event<const Ads::RevenuePaidInfo&> revenuePaid;
    Engine::Event<bool> rewardLoading;
    Engine::Event<> areaLeft;
};

} // namespace Tolva::Tests
