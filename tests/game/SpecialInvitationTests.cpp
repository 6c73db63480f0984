#include "app/installers/UIInstaller.h"
#include "contracts/gameplay/DebugSignals.h"
#include "game/GameTest.h"

#include <algorithm>

namespace Tolva::Tests {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* INVITATION = "EnterSpecialLevel";

/// By the shipped defaults, an invitation comes before levels 10, 20, 30 and so on.
class SpecialInvitation : public GameTest {
protected:
    void FinishLevel(int number) {
        game->Project().signals.Fire(Gameplay::DebugMoveToLevelSignal{number - 1});
        WinAndContinue();
    }

    void WinAndContinue() {
        game->Solve();
        game->WaitUntil([&] { return std::ranges::count(game->Buttons(), "next") > 0; }, "the finish popup");
        game->Tap("next");
        game->Settle();
    }

    void Relaunch() {
        game->Launch();
        game->Settle();
    }

    void SetUp() override {
        Launch();
        game->Dismiss();
    }
};

TEST_F(SpecialInvitation, ComesBackAtEachLaunchUntilItIsAnswered) {
    FinishLevel(8);
    EXPECT_THAT(game->Popups(), Not(Contains(INVITATION)));
    FinishLevel(9);
    EXPECT_THAT(game->Popups(), Contains(INVITATION));

    Relaunch();
    EXPECT_THAT(game->Popups(), Contains(INVITATION));
    game->Dismiss();
    EXPECT_EQ(game->Game().specialLevelsController.TotalLevelIndex(), 1) << "declined, and so skipped";

    Relaunch();
    EXPECT_THAT(game->Popups(), Not(Contains(INVITATION)));
}

TEST_F(SpecialInvitation, FollowsItsCadenceOnlyInTheMainProgression) {
    const Gameplay::SpecialModePopupProvider& provider = game->Ui().specialModePopupProvider;
    const auto dueLevels = [&] {
        std::vector<int> due;
        for (int number = 0; number <= 35; ++number) {
            if (provider.IsReadyToShow(number)) {
                due.push_back(number);
            }
        }
        return due;
    };
    EXPECT_THAT(dueLevels(), testing::ElementsAre(10, 20, 30));

    game->Game().specialModeService.Play();
    EXPECT_THAT(dueLevels(), testing::IsEmpty());
}

} // namespace
} // namespace Tolva::Tests
