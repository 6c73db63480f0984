/*
 * Runs the ads controller through ten thousand random steps and then checks that each request got
 * exactly one callback with the right outcome. Strike picks a step: a new request, an answer to a
 * load, the end of a show, passing frames, a trip to the background or a switch of the ads
 * setting. A request's placement is its index in requests, which is how EndShow finds the record
 * to mark. Once the storm is over, the pending loads and shows are played out before anything is
 * judged.
 */
#include "ads/AdsTest.h"
#include "engine/runtime/Random.h"

#include <deque>
#include <map>

namespace Tolva::Tests {
namespace {

using namespace Ads;

/// Throws random requests, answers and interruptions at the controller. Each request has a placement of its own, by
/// which the storm knows whose ad is on screen and so who has earned a success.
class Storm : public AdsTest, public testing::WithParamInterface<int> {
protected:
    // The first field is what the storm expects, the second all that the controller reported, so a
    // repeated callback shows up too.
    struct Request {
        bool hasEarnedSuccess = false;
        std::vector<AdCallbackResult> results;
    };

    void Ask() {
        const std::string placement = std::to_string(requests.size());
        Request& request = requests.emplace_back();
        // The callback keeps a reference to its request. That holds while nested calls add more,
        // because a deque does not move its elements when it grows at the end.
        const AdCallback callback = [this, &request](const AdCallbackResult& result) {
            request.results.push_back(result);
            // While ads are disabled a success needs no watched ad, so a reported one counts as
            // earned.
            request.hasEarnedSuccess |= !controller.IsAdsEnabled() && result.success;
            // Asking again from inside a callback tests re-entry. It stops with isRaging, or the
            // final round might never settle.
            if (isRaging && random.Chance(0.2f)) {
                Ask();
            }
        };
        if (random.Chance(0.4f)) {
            controller.ShowInterstitial(placement, Ad::Interstitial, callback);
        } else {
            const float limits[] = {-1, 0, 0.5f, 3};
            controller.LoadAndShowRewardedAd(placement, limits[random.Range(0, 4)], callback, random.Chance(0.5f));
        }
    }

    void AnswerLoad(PuppetAds& format) {
        if (!format.isLoading) {
            return;
        }
        if (random.Chance(0.6f)) {
            format.Fill();
        } else {
            format.FailLoad(random.Chance(0.5f) ? Sdk::AdErrorCodes::NO_FILL : Sdk::AdErrorCodes::NO_NETWORK);
        }
    }

    void EndShow(PuppetAds& format) {
        if (!format.onScreen) {
            return;
        }
        if (random.Chance(0.2f)) {
            format.FailDisplay();
            return;
        }
        const bool isRewardedAd = &format == &sdk.rewarded;
        const bool isWatched = !isRewardedAd || random.Chance(0.6f);
        // The mark and the placement are dealt with before Reward and Close, since Close empties
        // onScreen. A failed display returns earlier and leaves the mark alone.
        requests.at(std::stoul(*format.onScreen)).hasEarnedSuccess = isWatched;
        if (isRewardedAd && isWatched) {
            format.Reward();
        }
        format.Close();
    }

    void Strike() {
        PuppetAds& format = random.Chance(0.5f) ? sdk.interstitial : sdk.rewarded;
        // Out of 100 rolls, 25 ask, 20 answer a load, 30 end a show, 20 run frames, 3 go to the
        // background and 2 switch ads.
        const int roll = random.Range(0, 100);
        if (roll < 25) {
            Ask();
        } else if (roll < 45) {
            AnswerLoad(format);
        } else if (roll < 75) {
            EndShow(format);
        } else if (roll < 95) {
            RunFrames(random.Range(1, 60));
        } else if (roll < 98) {
            // Coming back may ask for an interstitial of its own, which is closed at once.
            machine.Background(*host, random.Range(1, 90));
            // This placement is not an index, so EndShow could not look it up in requests.
            if (sdk.interstitial.onScreen == settings.returnFromBackground.placement) {
                sdk.interstitial.Close();
            }
        } else {
            controller.SetIsAdsEnabled(random.Chance(0.8f));
        }
    }

    // The seed is the test's parameter, so a failing storm can be repeated.
    Engine::Random random{static_cast<std::uint64_t>(GetParam())};
    std::deque<Request> requests;
    bool isRaging = true;
};

TEST_P(Storm, EveryRequestEndsInOneCallbackAndSucceedsOnlyForAWatchedAd) {
    remoteConfig.Set(Keys::IsInterstitialFromBackgroundEnabled, true);
    remoteConfig.Set(Keys::InterstitialContinueCooldown, 3);
    int spinners = 0;
    const auto loading = controller.RewardLoadingAction().Subscribe([&](bool isLoading) {
        // The count may only swing between 0 and 1: showing the spinner twice in a row, or hiding
        // it twice, fails at once.
        spinners += isLoading ? 1 : -1;
        EXPECT_THAT(spinners, testing::AnyOf(0, 1));
    });

    // The first request comes before the start, so that early case is covered under every seed.
    Ask();
    Start();
    for (int i = 0; i < 10'000; ++i) {
        Strike();
    }
    isRaging = false;
    // Ending one show can let another request load, hence several rounds.
    for (int i = 0; i < 3; ++i) {
        for (PuppetAds* format : {&sdk.rewarded, &sdk.interstitial}) {
            AnswerLoad(*format);
            EndShow(*format);
        }
    }

    std::map<std::string, int> outcomes;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // Must stop the test on failure, as the next lines read results[0].
        ASSERT_THAT(requests[i].results, testing::SizeIs(1)) << "request " << i;
        ASSERT_EQ(requests[i].results[0].success, requests[i].hasEarnedSuccess) << "request " << i;
        ++outcomes[Describe(requests[i].results[0])];
    }
    EXPECT_EQ(spinners, 0);
    EXPECT_FALSE(controller.MonetizationAreaHandling().IsInArea());
    EXPECT_EQ(outcomes.size(), 10U) << "the storm must reach a success and every failure that this provider has";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Storm, testing::Range(1, 5));

} // namespace
} // namespace Tolva::Tests
