/*
 * Checks when the invitation to the special levels is due, both by winning levels until the popup
 * appears and by asking the provider about a range of level numbers. The answer depends on the
 * remote config, on the level where the invitation was last shown, and on whether it was answered.
 * One fixture keeps the shipped defaults, while the other writes a config of its own for each
 * case.
 */
#include "app/installers/UIInstaller.h"
#include "contracts/core/IPreferences.h"
#include "contracts/gameplay/DebugSignals.h"
#include "engine/storage/Files.h"
#include "game/GameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Tolva::Tests {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* INVITATION = "EnterSpecialLevel";

/// The levels up to `last` before which an invitation would be shown.
std::vector<int> DueLevels(const Gameplay::SpecialModePopupProvider& provider, int last) {
    std::vector<int> due;
    for (int number = 0; number <= last; ++number) {
        if (provider.IsReadyToShow(number)) {
            due.push_back(number);
        }
    }
    return due;
}

/// By the shipped defaults, an invitation comes before levels 10, 20, 30 and so on.
class SpecialInvitation : public GameTest {
protected:
    void FinishLevel(int number) {
        // Level numbers count from one, while the signal takes an index from zero. FinishLevel(9)
        // thus plays index 8 and continues to level 10, where the invitation is due.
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
    // Dismissing the popup counts as an answer: the special level is passed over, and the next
    // launch brings no invitation.
    game->Dismiss();
    EXPECT_EQ(game->Game().specialLevelsController.TotalLevelIndex(), 1) << "declined, and so skipped";

    Relaunch();
    EXPECT_THAT(game->Popups(), Not(Contains(INVITATION)));
}

TEST_F(SpecialInvitation, FollowsItsCadenceOnlyInTheMainProgression) {
    const Gameplay::SpecialModePopupProvider& provider = game->Ui().specialModePopupProvider;
    EXPECT_THAT(DueLevels(provider, 35), testing::ElementsAre(10, 20, 30));

    // The provider is the same object as before; only the mode has changed, and no number is due
    // while it lasts.
    game->Game().specialModeService.Play();
    EXPECT_THAT(DueLevels(provider, 35), testing::IsEmpty());
}

class SpecialInvitationRule : public GameTest {};

TEST_F(SpecialInvitationRule, ComesAtTheFirstLevelAtItsCadenceAndWhereItWasLeftUnanswered) {
    // The first showing is set to level 7 below, and a shownAt of 0 means not shown yet. A
    // frequency of 3 gives 7, 10, 13 and so on. An unanswered showing at 12 adds 12 itself,
    // whereas an answered one takes away the 7. A frequency of 0 leaves no repeats, so an answered
    // invitation never returns.
    const struct {
        int frequency;
        int shownAt;
        bool isAnswered;
        std::vector<int> due;
    } cases[] = {
        {3, 0, false, {7, 10, 13, 16, 19}},
        {3, 12, false, {7, 10, 12, 13, 16, 19}},
        {3, 12, true, {10, 13, 16, 19}},
        {0, 0, false, {7}},
        {0, 12, false, {7, 12}},
        {0, 12, true, {}},
    };
    const auto remote = directory.Path() / "remote.json";
    for (const auto& [frequency, shownAt, isAnswered, due] : cases) {
        SCOPED_TRACE(fmt::format("every {} levels, shown at {}", frequency, shownAt));
        const Engine::Json config = {{"show_popup", true},           {"popup_first_show", 7},
                                     {"popup_frequency", frequency}, {"level_complete_reward", 50},
                                     {"initial_level_order", {3}},   {"frequency_level_order", {3, 4}}};
        Engine::WriteFileAtomically(remote, Engine::ToText({{"special_mode_config", config}}));
        Launch(Engine::ToText({{"remote_config", {{"url", "file://" + remote.string()}}}}));
        game->Settle();
        Core::IPreferences& preferences = game->Project().preferences;
        // Both preferences are set in every case, on the game just launched, so no case depends on
        // what the one before it left behind.
        preferences.SetSpecialEnterPopupLastShowedLevel(shownAt);
        preferences.SetIsCurrentSpecialLevelCompleted(isAnswered);

        EXPECT_EQ(DueLevels(game->Ui().specialModePopupProvider, 20), due);
    }
}

} // namespace
} // namespace Tolva::Tests
