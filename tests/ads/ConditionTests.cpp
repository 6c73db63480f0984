/*
 * Pins down when an interstitial may be shown. Some tests go through the fixture's controller,
 * others build conditions directly and ask IsMet(). Session values are the shared state: showing
 * an ad or noting a trigger writes them and conditions read them later, so the order of steps
 * within a test matters.
 */
#include "ads/AdsTest.h"
#include "ads/conditions/AdsConfig.h"
#include "ads/conditions/CooldownConditions.h"
#include "ads/conditions/IntAdCondition.h"

namespace Tolva::Tests {
namespace {

using namespace Ads;
using Conditions = AdsTest;

TEST_F(Conditions, InterstitialsBeginAtTheRemoteLevelOnceThatHasBeenRead) {
    remoteConfig.Set(Keys::InterstitialStartShowingLevel, 3);
    stored.preferences.SetTotalLevelIndex(2);
    EXPECT_FALSE(ShowsInterstitial());
    // The limit is inclusive: with a start level of 3, index 2 is refused and index 3 passes.
    stored.preferences.SetTotalLevelIndex(3);
    EXPECT_TRUE(ShowsInterstitial());

    // This new set has not taken in the remote level of 3, so it is met even at index 0.
    ApplovinAdsConditions unconfigured(remoteConfig, appValues, sessionValues, host->clock);
    stored.preferences.SetTotalLevelIndex(0);
    EXPECT_TRUE(unconfigured.IsMet());
}

TEST_F(Conditions, TheCooldownDependsOnTheLastAdAndMustBeExceededInPlay) {
    remoteConfig.Set(Keys::InterstitialContinueCooldown, 60);
    remoteConfig.Set(Keys::InterstitialRestartCooldown, 30);
    remoteConfig.Set(Keys::InterstitialAfterRewardCooldown, 90);
    const struct {
        const char* lastAd;
        double secondsPlayed;
        double secondsAway;
        bool isShown;
    } cases[] = {
        {"level_finish", 45, 0, false},  {"restart_use", 45, 0, true}, {"level_finish", 59.9, 0, false},
        {"level_finish", 61, 0, true},   {"rewarded", 89, 0, false},   {"rewarded", 91, 0, true},
        {"level_finish", 0, 600, false}, {"rewarded", 45, 600, false}, {"restart_use", 31, 600, true},
    };
    for (const auto& [lastAd, secondsPlayed, secondsAway, isShown] : cases) {
        // Forgets the previous case's ad, whose cooldown could otherwise make the ASSERT below
        // fail.
        controller.ResetSessionValues();
        if (std::string_view(lastAd) == "rewarded") {
            sessionValues.RewardedAdShown("undo_add");
        } else {
            // The placement of the last ad picks the cooldown: after 45 s, level_finish (60) still
            // blocks and restart_use (30) does not.
            ASSERT_TRUE(ShowsInterstitial(lastAd));
        }
        // Time in the background does not count: 600 s away leaves a 60 s cooldown unspent.
        if (secondsAway > 0) {
            machine.Background(*host, secondsAway);
        }
        RunSeconds(secondsPlayed);
        EXPECT_EQ(ShowsInterstitial(), isShown)
            << lastAd << " " << secondsPlayed << " s played, " << secondsAway << " s away";
    }
}

TEST(Cooldown, MustBeExceededNotJustReached) {
    // Frames of a sixteenth of a second add up to exactly the cooldown.
    Engine::VirtualTimeSource time;
    Engine::Clock clock(time);
    AdsSessionValues sessionValues(clock);
    CooldownAdCondition condition({60, Ad::Interstitial}, sessionValues, clock);
    sessionValues.InterstitialShown("level_finish");
    const auto play = [&](int frames) {
        for (; frames > 0; --frames) {
            time.Advance(1.0 / 16);
            clock.Tick();
        }
    };
    // 1/16 is exact in binary, so 960 frames sum to 60 s without rounding; one more gives 60.0625
    // s.
    play(60 * 16);
    EXPECT_FALSE(condition.IsMet());
    play(1);
    EXPECT_TRUE(condition.IsMet());
}

TEST_F(Conditions, AFixedSetSparesTheFirstSessionsMomentsAndTriggers) {
    // The skip numbers are sessions to pass, then seconds and triggers to reach. A limit of 11 s
    // holds back session 1 but not session 2.
    const struct {
        SkipConfig skip;
        int session;
        bool isMet;
    } cases[] = {
        // The app has run for 10 seconds, with 2 triggers.
        {{2, 0, 0}, 2, false}, {{2, 0, 0}, 3, true},  {{0, 11, 0}, 1, false},
        {{0, 11, 0}, 2, true}, {{0, 10, 2}, 1, true}, {{0, 0, 3}, 1, false},
    };
    machine.time.Advance(100);
    sessionValues.InterstitialTriggered("a");
    sessionValues.InterstitialTriggered("b");
    // Reset restarts the measured time, so the 100 s before it are not counted, but it keeps the
    // triggers.
    sessionValues.Reset();
    machine.time.Advance(10);
    for (const auto& [skip, session, isMet] : cases) {
        sessionValues.SetSession(session);
        const auto conditions = AdsConfig{60, skip}.CreateConditions(sessionValues, host->clock);
        EXPECT_EQ(std::ranges::all_of(conditions, [](const auto& condition) { return condition->IsMet(); }), isMet)
            << skip.ToString() << " in session " << session;
    }
    EXPECT_THROW(sessionValues.GetLastTimeAdWasShown(Ad::Banner), std::out_of_range);
}

TEST(ShowEvery, IsMetAtTheFirstAttemptOfEachRound) {
    const std::pair<int, std::string> cases[] = {{3, "x..x..x"}, {1, "xxxxxxx"}, {0, "......."}};
    for (const auto& [showEvery, expected] : cases) {
        ShowEveryAdCondition condition({showEvery});
        std::string attempts;
        // IsMet() itself counts the attempt, so asking twice for one decision would shift the
        // round. With 3, attempts 1, 4 and 7 pass.
        while (attempts.size() < expected.size()) {
            attempts += condition.IsMet() ? 'x' : '.';
        }
        EXPECT_EQ(attempts, expected);
    }
}

TEST(IntCondition, ComparesItsValuesAsTheyAreAtEachCheck) {
    const auto outcomesAroundTwo = [](int comparison) {
        int first = 0;
        // The getter counts up, so three checks compare 1, 2 and 3 with 2.
        IntAdCondition condition({[&] { return ++first; }, static_cast<Operator>(comparison), [] { return 2; }});
        std::string outcomes;
        while (first < 3) {
            outcomes += condition.IsMet() ? 'x' : '.';
        }
        return outcomes;
    };
    int comparison = 0;
    // Follows the numeric order of Operator: greater, greater or equal, equal, less or equal,
    // less. Renumbering it breaks this list.
    for (const char* expected : {"..x", ".xx", ".x.", "xx.", "x.."}) {
        EXPECT_EQ(outcomesAroundTwo(comparison++), expected);
    }
    EXPECT_THROW(outcomesAroundTwo(comparison), std::out_of_range);
}

} // namespace
} // namespace Tolva::Tests
