/*
 * Checks a flag computed from votes: with none it has the value given at construction, and
 * otherwise it is true while all votes are.
 */
#include "contracts/core/CompositeBool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Tolva::Tests {
namespace {

TEST(CompositeBool, IsTrueWhileEveryVoteIsAndTellsOnlyOfFlips) {
    Core::CompositeBool flag(false);
    std::vector<bool> flips;
    const auto subscription = flag.Changed().Subscribe([&] { flips.push_back(flag); });

    Core::ObservableBool& vote = flag.Get();
    EXPECT_TRUE(flips.empty());
    vote.SetValue(true);
    vote.SetValue(true);

    const int owner = 0;
    // A new vote starts as false, which flips the flag; releasing it flips the flag back, and a
    // second release does nothing.
    const Core::ObservableBool& veto = flag.GetBy(&owner);
    EXPECT_EQ(&flag.GetBy(&owner), &veto);
    flag.ReleaseBy(&owner);
    flag.ReleaseBy(&owner);
    flag.Release(vote);
    EXPECT_THAT(flips, testing::ElementsAre(true, false, true, false));
}

TEST(CompositeBool, ForgetsTheOwnerOfAVoteThatWasReleasedDirectly) {
    Core::CompositeBool flag(true);
    const int owner = 0;
    // If the owner were still remembered, GetBy below would add no fresh vote and the flag would
    // stay true.
    flag.Release(flag.GetBy(&owner));
    EXPECT_TRUE(flag.Value());
    flag.GetBy(&owner);
    EXPECT_FALSE(flag.Value());
}

} // namespace
} // namespace Tolva::Tests
