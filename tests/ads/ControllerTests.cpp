/*
 * Drives the ads controller through a puppet mediation service: a test asks for an ad, makes the
 * service fill, fail, reward or close it, and then compares callback results, raised events,
 * session values and analytics. Results and events are separate records, because a request can
 * succeed or fail without raising an event. Most outcomes arrive during the puppet's call; loads
 * after start-up, timeouts and revenue reports need frames to run.
 */
#include "ads/AdsTest.h"
#include "ads/providers/NoAdsProvider.h"

#include <fmt/format.h>

namespace Tolva::Tests {
namespace {

using namespace Ads;
using testing::ElementsAre;
using testing::IsEmpty;

class Controller : public AdsTest {
protected:
    Controller() {
        // The handler takes and ignores whatever arguments an event carries, so one lambda serves
        // events of different signatures.
        const auto note = [this](const char* name) { return [this, name](auto&&...) { events.emplace_back(name); }; };
        subscriptions += controller.InterstitialWillShow().Subscribe(note("InterstitialWillShow"));
        subscriptions += controller.InterstitialDidShow().Subscribe(note("InterstitialDidShow"));
        subscriptions += controller.InterstitialDidFail().Subscribe(note("InterstitialDidFail"));
        subscriptions += controller.RewardedWillShow().Subscribe(note("RewardedWillShow"));
        subscriptions += controller.RewardedDidShow().Subscribe(note("RewardedDidShow"));
        subscriptions += controller.RewardedDidFail().Subscribe(note("RewardedDidFail"));
        subscriptions += controller.RewardLoadingAction().Subscribe(
            [this](bool isLoading) { events.emplace_back(isLoading ? "loading" : "loaded"); });
    }

    // A format that was not yet shown has a negative time; zero is a valid moment.
    bool WasEverShown(Ad format) const { return sessionValues.GetLastTimeAdWasShown(format) >= 0; }

    std::vector<std::string> events;
    // Declared after `events`, so it is destroyed first and no handler outlives the list it writes
    // to.
    Engine::Subscriptions subscriptions;
};

TEST_F(Controller, StartsWithoutWaitingForAnAdAndThenLoadsEachFormatOnceWithItsBid) {
    std::optional<bool> status;
    controller.Initialize([&](bool value) { status = value; });
    EXPECT_FALSE(status);

    sdk.initialized.Raise({true});
    EXPECT_EQ(status, true);
    EXPECT_TRUE(controller.IsInitialized());
    // The start-up callback has already run here, yet no load was requested: loading begins in
    // later frames, so a slow bid cannot hold up the start.
    EXPECT_EQ(sdk.rewarded.loads, 0);

    RunSeconds(1);
    EXPECT_EQ(sdk.interstitial.loads, 1);
    EXPECT_EQ(sdk.rewarded.loads, 1);
    EXPECT_EQ(sdk.banner.creations, 1);
    EXPECT_FALSE(sdk.banner.isShown);
    EXPECT_THAT(sdk.rewarded.extras, ElementsAre(testing::Pair("amazon_ad_response", "bid:rewarded")));
}

TEST_F(Controller, StillLoadsAfterAFailedStartButLeavesTheBannerOutWhileAdsAreOff) {
    controller.SetIsAdsEnabled(false);
    Start(false);

    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_EQ(sdk.interstitial.loads, 1);
    EXPECT_EQ(sdk.banner.creations, 0);
    // The load goes ahead without a bid and carries the bidding error in its place.
    EXPECT_THAT(sdk.interstitial.extras, ElementsAre(testing::Key("amazon_ad_error")));
}

TEST_F(Controller, TheBannerFollowsItsVotesAndTheSwitch) {
    Start();
    controller.ShowBanner("bottom");
    // Voters are told apart by address, so the equal values do not matter. The banner stays hidden
    // until both have released their vote.
    const int first = 0;
    const int second = 0;
    controller.IsBannerEnabled().GetBy(&first);
    controller.IsBannerEnabled().GetBy(&second);
    controller.IsBannerEnabled().ReleaseBy(&first);
    EXPECT_FALSE(sdk.banner.isShown);
    controller.IsBannerEnabled().ReleaseBy(&second);
    EXPECT_TRUE(sdk.banner.isShown);
    EXPECT_EQ(sdk.banner.placement, "bottom");

    controller.SetIsAdsEnabled(false);
    // A request made while ads are off is dropped, not kept for later: switching ads on again does
    // not bring the banner back.
    controller.ShowBanner("bottom");
    controller.SetIsAdsEnabled(true);
    EXPECT_FALSE(sdk.banner.isShown);
}

TEST_F(Controller, OnlyTheMaskedFormatsAreSwitchedOffAndTheySucceedInSilence) {
    Start();
    controller.SetIsAdsEnabled(false);
    controller.ShowInterstitial("a", Ad::Interstitial, Note());
    controller.LoadAndShowRewardedAd("b", 5, Note(), false);
    EXPECT_THAT(results, ElementsAre("success", "success"));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(sessionValues.TriggerCount(), 0);

    struct WithoutAds final : IAdsProviderFactory {
        std::unique_ptr<IAdsProvider> CreateProvider() const override { return std::make_unique<NoAdsProvider>(); }
    };
    // Only interstitials are masked here. The masked one succeeds without an ad, while the
    // rewarded request still reaches the provider, which answers NotInitialized.
    AdsController masked({.providerFactory = WithoutAds(),
                          .conditions = controller.AdsInterConditions(),
                          .sessionValues = sessionValues,
                          .disableAdTypes = AdsController::DisableAdTypes::Interstitial});
    masked.SetIsAdsEnabled(false);
    results.clear();
    masked.ShowInterstitial("a", Ad::Interstitial, Note());
    masked.LoadAndShowRewardedAd("b", 5, Note(), false);
    EXPECT_THAT(results, ElementsAre("success", "NotInitialized"));
}

TEST_F(Controller, ASkippedInterstitialCountsAsATriggerAndABusyOneAsAFailure) {
    remoteConfig.Set(Keys::InterstitialStartShowingLevel, 5);
    Start();
    // The level condition refuses this one after InterstitialWillShow, so no event follows to say
    // how it ended; the callback alone hears "Skipped".
    controller.ShowInterstitial("early", Ad::Interstitial, Note());
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("InterstitialWillShow"));

    sdk.rewarded.Fill();
    // Leaves a rewarded ad on screen. The interstitial asked for over it fails as Busy before it
    // is noted as a trigger, so the count stays 1 and the placement stays "early".
    controller.LoadAndShowRewardedAd("undo_add", 5, nullptr, false);
    events.clear();
    controller.ShowInterstitial("over_an_ad", Ad::Interstitial, Note());

    EXPECT_THAT(events, ElementsAre("InterstitialWillShow", "InterstitialDidFail"));
    EXPECT_THAT(results, ElementsAre("Skipped", "Busy"));
    EXPECT_EQ(sessionValues.TriggerCount(), 1);
    EXPECT_EQ(sessionValues.TriggeredAdPlacement(), "early");
}

TEST_F(Controller, ARewardedAdPaysOnlyWhenItWasWatchedToItsReward) {
    Start();
    controller.LoadAndShowRewardedAd("undo_add", 5, Note(), false);
    sdk.rewarded.Fill();
    EXPECT_TRUE(controller.MonetizationAreaHandling().IsInArea());
    // Closed without a reward: the caller gets "Dismissed" and no show time is noted, though
    // RewardedDidShow is still raised.
    sdk.rewarded.Close();
    EXPECT_THAT(events, ElementsAre("loading", "RewardedWillShow", "loaded", "RewardedDidShow"));
    EXPECT_FALSE(WasEverShown(Ad::Rewarded));

    sdk.rewarded.Fill();
    // A limit of 0 is enough because the ad is already loaded; the limit concerns the wait for a
    // load, not the show.
    controller.LoadAndShowRewardedAd("undo_add", 0, Note(), false);
    sdk.rewarded.Reward();
    sdk.rewarded.Close();
    EXPECT_THAT(results, ElementsAre("Dismissed", "success"));
    EXPECT_TRUE(WasEverShown(Ad::Rewarded));
    EXPECT_FALSE(controller.MonetizationAreaHandling().IsInArea());
    EXPECT_THAT(analytics.adsNotShown, IsEmpty());
}

TEST_F(Controller, ARewardedLoadKeepsToItsTimeLimit) {
    Start();
    // With no ad loaded, a limit of 0 fails at once and 5 begins a wait. The third request meets
    // that wait and is Busy, which is why its result comes before that of the second.
    controller.LoadAndShowRewardedAd("a", 0, Note("none: "), false);
    controller.LoadAndShowRewardedAd("b", 5, Note("five: "), false);
    controller.LoadAndShowRewardedAd("c", 5, Note("meanwhile: "), false);
    RunSeconds(4.9);
    // Ten minutes away do not use up the limit: 4.9 s before and 0.2 s after add up to 5.1 s, and
    // only then does the wait time out.
    machine.Background(*host, 600);
    EXPECT_THAT(results, ElementsAre("none: NotReady", "meanwhile: Busy"));
    RunSeconds(0.2);
    EXPECT_EQ(results.back(), "five: Timeout");

    results.clear();
    // A negative limit waits without end. No result is noted by the last check because the ad is
    // still open.
    controller.LoadAndShowRewardedAd("d", -1, Note(), false);
    RunSeconds(100);
    sdk.rewarded.Fill();
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(sdk.rewarded.onScreen, "d");
}

TEST_F(Controller, AnInterstitialStandsInForARewardedAdThatFailedToLoad) {
    remoteConfig.Set(Keys::InterstitialStartShowingLevel, 99);
    Start();
    sdk.interstitial.Fill();
    controller.LoadAndShowRewardedAd("undo_add", 5, Note(), true);
    sdk.rewarded.FailLoad();
    sdk.interstitial.Close();

    EXPECT_THAT(results, ElementsAre("success"));
    EXPECT_THAT(events, ElementsAre("loading", "loaded", "InterstitialDidShow"));
    EXPECT_TRUE(WasEverShown(Ad::Rewarded));
    EXPECT_FALSE(WasEverShown(Ad::Interstitial));
}

TEST_F(Controller, ACallerThatThrowsDoesNotBlockLaterRequests) {
    Start();
    controller.LoadAndShowRewardedAd(
        "a", 0, [](auto&&) { throw std::runtime_error("careless"); }, false);
    // "NotReady" and not "Busy" shows that the request before it was closed although its callback
    // threw; the exception ends up in the log.
    controller.LoadAndShowRewardedAd("b", 0, Note(), false);

    EXPECT_THAT(TakeLog(Engine::Severity::Exception), testing::SizeIs(1));
    EXPECT_THAT(results, ElementsAre("NotReady"));
}

TEST_F(Controller, ReportsEachAdThatCouldNotBeShown) {
    Start();
    sdk.interstitial.Fill();
    controller.ShowInterstitial("restart_use", Ad::Interstitial, nullptr);
    sdk.interstitial.FailDisplay(204);
    controller.LoadAndShowRewardedAd("undo_add", 5, nullptr, false);
    // Refused at once because undo_add is still waiting, so its report precedes that of undo_add,
    // which is written when the load fails.
    controller.LoadAndShowRewardedAd("free_coins", 5, nullptr, false);
    sdk.rewarded.FailLoad(-1009);

    std::vector<std::string> reports;
    for (const auto& info : analytics.adsNotShown) {
        reports.push_back(fmt::format("{} {} {} {} {}", info.placement, info.adFormat, info.reason, info.errorCode,
                                      info.network.value_or("null")));
    }
    EXPECT_THAT(reports,
                ElementsAre("restart_use interstitial failed_to_display 204 Puppet",
                            "free_coins rewarded Unknown 0 null", "undo_add rewarded no_connection -1009 null"));
}

TEST_F(Controller, ReportsRevenueAFrameLaterWithTheLevelAndTheSlowestNetwork) {
    Start();
    gameContext.index = {"special_3", 3};
    gameContext.type = Gameplay::GameType::Special;
    controller.ShowBanner("gameplay_bottom");
    // "slow" and "as slow" tie at 40; the first of them is reported.
    const Sdk::Waterfall waterfall{"main", "b", 90, {{"quick", 10}, {"slow", 40}, {"as slow", 40}}};
    // The event names no placement, so the one given to ShowBanner is used. Zero revenue is
    // reported, while the negative one below is dropped. A waterfall without responses adds no
    // parameters, so this report ends after three, and they do not name the completed level.
    sdk.banner.events.revenuePaid.Raise({.networkName = "A", .revenue = 0, .waterfall = Sdk::Waterfall{"empty"}});
    sdk.interstitial.events.revenuePaid.Raise({"B", "level_finish", 0.25, waterfall});
    sdk.rewarded.events.revenuePaid.Raise({.networkName = "C", .revenue = -1});
    EXPECT_THAT(analytics.revenues, IsEmpty());
    RunFrames();

    std::vector<std::string> reports;
    for (const auto& info : analytics.revenues) {
        reports.push_back(
            fmt::format("{} {} {} {}:", info.placement.value(), info.adFormat, info.network, info.revenue));
        for (const auto& parameter : info.additionalParameters) {
            reports.back() += "," + parameter.stringValue.value_or("null");
        }
    }
    EXPECT_THAT(reports, ElementsAre("gameplay_bottom banner A 0:,null,0,main",
                                     "level_finish interstitial B 0.25:,special_3,3,special,main,b,90,slow,40"));
}

TEST_F(Controller, AsksForAnInterstitialOnlyAfterARealAbsenceAndWhenRemoteConfigurationWantsIt) {
    // Requests are counted by their triggers, which rise even when no ad is loaded, as here.
    const auto triggersAfter = [this](double seconds) {
        const int before = sessionValues.TriggerCount();
        machine.Background(*host, seconds);
        return sessionValues.TriggerCount() - before;
    };
    remoteConfig.Set(Keys::IsInterstitialFromBackgroundEnabled, true);
    EXPECT_EQ(triggersAfter(60), 0) << "before the start-up";
    Start();
    EXPECT_EQ(triggersAfter(29.9), 0);
    EXPECT_EQ(triggersAfter(30.001), 1);

    // Losing focus for 60 s is not an absence; the app must also have been paused.
    host->lifecycle.SetFocus(false);
    machine.time.Advance(60);
    host->lifecycle.SetFocus(true);
    EXPECT_EQ(sessionValues.TriggerCount(), 1) << "a focus without a pause";

    remoteConfig.Set(Keys::IsInterstitialFromBackgroundEnabled, false);
    EXPECT_EQ(triggersAfter(60), 0);

    // Built directly, it has neither the 30 s minimum nor the remote switch, so one second away is
    // enough. The controller's own one adds nothing, as its switch is off.
    const InterstitialReturnFromBackground plain(controller, host->lifecycle, "plain");
    EXPECT_EQ(triggersAfter(1), 1);
}

} // namespace
} // namespace Tolva::Tests
