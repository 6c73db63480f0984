/*
 * Works the mediation provider directly, without the controller's conditions and time limits, and
 * then the preloader that bids for ads. The provider holds one waiting caller per format and
 * retries failed loads by itself, so the tests centre on who gets which result when loads, retries
 * and new requests overlap.
 */
#include "ads/AdsTest.h"

namespace Tolva::Tests {
namespace {

using namespace Ads;
using testing::ElementsAre;

class Provider : public AdsTest {
protected:
    PuppetMediation own; // The fixture's controller listens to the other one.
    ApplovinAdsProvider provider{own, settings.mediation, {}};
};

TEST_F(Provider, RetriesWithADelayThatDoublesUpToAMinuteAndRestartsAfterASuccess) {
    for (PuppetAds* format : {&own.interstitial, &own.rewarded}) {
        const auto secondsToRetry = [&] {
            format->FailLoad();
            const double start = host->clock.Time();
            // The limit of 100 s keeps a missing retry from hanging the test. Rounding below
            // removes the part of a frame by which the loop overshoots.
            while (!format->isLoading && host->clock.Time() < start + 100) {
                RunFrames();
            }
            return std::lround(host->clock.Time() - start);
        };
        // The delay doubles from 2 s and stops growing at 64 s. Fill() counts as a success and
        // takes it back to 2 s.
        for (const int expected : {2, 4, 8, 16, 32, 64, 64}) {
            EXPECT_EQ(secondsToRetry(), expected);
        }
        format->Fill();
        EXPECT_EQ(secondsToRetry(), 2);
    }
}

TEST_F(Provider, SaysWhyNothingIsReady) {
    provider.ShowInterstitial("a", Note("fresh: "));
    own.interstitial.FailLoad(-1002);
    provider.ShowInterstitial("a", Note("failed: "));
    // The error code of the last failed load decides the reason given to the next show: -1000
    // gives NoConnection, -1002 the general NotReadyFailed.
    own.interstitial.FailLoad(-1000);
    provider.ShowInterstitial("a", Note("offline: "));
    EXPECT_THAT(std::exchange(results, {}),
                ElementsAre("fresh: NotReady", "failed: NotReadyFailed", "offline: NoConnection"));

    provider.LoadRewardedAd(Note("load: "));
    own.rewarded.FailLoad();
    // The waiting loader has already received this failure, so the show is merely NotReady. The
    // next failure had no listener, so the show after it reports it.
    provider.ShowRewardedAd("a", Note("already told: "));
    own.rewarded.FailLoad();
    provider.ShowRewardedAd("a", Note("nobody waited: "));
    EXPECT_THAT(results, ElementsAre("load: FailedToLoad", "already told: NotReady", "nobody waited: NotReadyFailed"));
}

TEST_F(Provider, ANewerRequestOrItsOwnRetryDisplacesAWaitingCaller) {
    for (const char* name : {"first: ", "second: "}) {
        own.interstitial.Fill();
        provider.ShowInterstitial("a", Note(name));
    }
    own.interstitial.Close();

    own.rewarded.FailLoad();
    // Starts no load of its own: the caller waits until the retry, due after 2 s, displaces it as
    // Busy. That retry is the one load counted below.
    provider.LoadRewardedAd(Note("during the delay: "));
    RunSeconds(2.1);
    EXPECT_THAT(results, ElementsAre("first: Busy", "second: success", "during the delay: Busy"));
    EXPECT_EQ(own.rewarded.loads, 1);
}

TEST_F(Provider, AnAdThatArrivesAfterTheWaitWasStoppedServesTheNextRequest) {
    provider.LoadRewardedAd(Note());
    // Stopping gives the caller "Timeout" but does not discard the load under way.
    provider.StopLoadingRewardedAd();
    own.rewarded.Fill();

    EXPECT_THAT(results, ElementsAre("Timeout"));
    EXPECT_TRUE(provider.IsRewardedAdReady());
}

TEST_F(Provider, ARequestMadeFromInsideACallbackIsNotLost) {
    own.interstitial.Fill();
    // The inner request is made while the outer one is being answered. If the provider cleared its
    // waiting callback after calling it, the inner one would be wiped out and never answered.
    provider.ShowInterstitial("a", [&](auto&&) { provider.ShowInterstitial("b", Note("after a show: ")); });
    // Loads the ad for "b" while "a" is still open, as the callback asks for it the moment "a"
    // closes.
    own.interstitial.Fill();
    own.interstitial.Close();
    own.interstitial.Close();

    provider.LoadRewardedAd([&](auto&&) { provider.LoadRewardedAd(Note("after a failed load: ")); });
    own.rewarded.FailLoad();
    own.rewarded.Fill();

    provider.ShowRewardedAd("c", [&](auto&&) { provider.LoadRewardedAd(Note("after a rewarded ad: ")); });
    own.rewarded.Close();
    own.rewarded.Fill();

    EXPECT_THAT(results,
                ElementsAre("after a show: success", "after a failed load: success", "after a rewarded ad: success"));
}

TEST_F(Provider, ThePreloaderBidsOnceForAFormatAndForTheBannerThatFitsTheDevice) {
    for (const bool isTablet : {false, true}) {
        own.isTablet = isTablet;
        AmazonAdsPreloader preloader({bidding, own, host->runtime.Dispatcher()}, settings.bidding, settings.mediation);
        preloader.Initialize(nullptr);
        results.clear();
        preloader.PreloadBanner([&] { results.emplace_back("first"); });
        // This callback is dropped, not queued, because a bid is already running. The later one is
        // called at once and causes no second bid.
        preloader.PreloadBanner([&] { results.emplace_back("while under way"); });
        RunFrames(3);
        preloader.PreloadBanner([&] { results.emplace_back("later"); });
        EXPECT_THAT(results, ElementsAre("first", "later"));

        // The preloader is destroyed at the end of this pass with its bid still open; the frames
        // that follow give a late answer the chance to reach it wrongly.
        preloader.PreloadRewardedAd([&] { ADD_FAILURE() << "the preloader is gone"; });
    }
    RunFrames(3);

    std::vector<std::string> banners;
    // The bidding log shows one banner bid per device type, in the order of the loop above.
    for (const Engine::Json& line : ReadLines("bidding.jsonl")) {
        if (line.value("kind", "") == "banner") {
            banners.push_back(Engine::ToText({line["slot"], line["width"], line["height"]}));
        }
    }
    EXPECT_THAT(banners, ElementsAre(R"(["phone-banner",320,50])", R"(["tablet-banner",728,90])"));
}

} // namespace
} // namespace Tolva::Tests
