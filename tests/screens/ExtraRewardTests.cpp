/*
 * Checks on which levels an extra reward is offered and how many coins each offer holds, with the
 * settings put straight into a test config.
 */
#include "contracts/remoteconfig/Keys.h"
#include "screens/finish/ExtraRewardOffers.h"
#include "support/TestRemoteConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace Tolva::Tests {
namespace {

using Screens::ExtraRewardOffers;
namespace Keys = RemoteConfig::Keys;

TEST(ExtraRewards, AreOfferedAtTheConfiguredCadence) {
    // A frequency of 3 from level 5 gives 5, 8 and 11, one of 0 gives the start level alone, and
    // -1 gives each level from the start on. The smallest int is a multiple of 8, so 0 and 8 are
    // due, although the distance from it to level 0 does not fit an int.
    const struct {
        bool isEnabled;
        int start;
        int frequency;
        std::vector<int> levels;
    } cases[] = {
        {true, 5, 3, {5, 8, 11}},
        {true, 5, 0, {5}},
        {true, 9, -1, {9, 10, 11}},
        {false, 5, 3, {}},
        {true, std::numeric_limits<int>::min(), 8, {0, 8}},
    };
    TestRemoteConfig config;
    for (const auto& [isEnabled, start, frequency, levels] : cases) {
        config.Set(Keys::IsExtraRewardEnabled, isEnabled);
        config.Set(Keys::StartShowingExtraRewardLevel, start);
        config.Set(Keys::ShowExtraRewardLevelFrequency, frequency);
        std::vector<int> offered;
        for (int level = 0; level < 12; ++level) {
            if (ExtraRewardOffers::IsDue(config, level)) {
                offered.push_back(level);
            }
        }
        EXPECT_EQ(offered, levels) << start << " " << frequency;
    }
}

TEST(ExtraRewards, AreDoubledAfterEverySecondDeclineAndStayInRange) {
    TestRemoteConfig config;
    config.Set(Keys::ExtraRewardMultiplier, 2);
    ExtraRewardOffers offers;
    std::vector<int> coins{offers.MakeOffer(config, 10)};
    // The plain offer is 10 * 2 = 20. Declining a plain offer doubles the next one to 40, while
    // declining a doubled one, or claiming, brings 20 back.
    for (const bool claimed : {true, false, false, false, true, false}) {
        offers.SetClaimed(claimed);
        coins.push_back(offers.MakeOffer(config, 10));
    }
    EXPECT_THAT(coins, testing::ElementsAre(20, 20, 40, 20, 40, 20, 40));

    config.Set(Keys::IsDoubleExtraRewardEnabled, false);
    EXPECT_EQ(offers.MakeOffer(config, 10), 20);
    EXPECT_EQ(offers.MakeOffer(config, 10), 20);
    // The product is held between 0 and the largest int: ten times the maximum is capped there,
    // and 10 * -3 becomes 0.
    config.Set(Keys::ExtraRewardMultiplier, std::numeric_limits<int>::max());
    EXPECT_EQ(offers.MakeOffer(config, 10), std::numeric_limits<int>::max());
    config.Set(Keys::ExtraRewardMultiplier, -3);
    EXPECT_EQ(offers.MakeOffer(config, 10), 0);
}

} // namespace

} // namespace Tolva::Tests
