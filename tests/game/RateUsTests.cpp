/*
 * Plays the rating requests against a simulated store. Two tests hand a callback to the service
 * behind the store's own sheet, then read what the store wrote to reviews.jsonl; the third runs
 * the level rule by hand and reads its list of levels from the preferences.
 */
#include "app/installers/UIInstaller.h"
#include "game/GameTest.h"

namespace Tolva::Tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class RateUs : public GameTest {
protected:
    /// Everything that the local store has noted, a line as its values.
    std::vector<std::string> StoreNotes() {
        std::vector<std::string> notes;
        for (const Engine::Json& line : ReadLines("reviews.jsonl")) {
            // dump() writes JSON, so a number comes out bare and a string keeps its quotes: rating
            // 4, but request "NoError".
            notes.push_back(line.front().get<std::string>() + " " + line.back().dump());
        }
        return notes;
    }
};

TEST_F(RateUs, CallsBackOnceTheStoresSheetHasGone) {
    Launch();
    game->Dismiss();
    int callbacks = 0;
    game->Ui().rateUsService.ShowNativePopup([&] { ++callbacks; });
    game->Wait(0.2);
    EXPECT_THAT(game->Buttons(), Not(Contains("submit")));
    game->Tap("star-4");
    EXPECT_EQ(callbacks, 0);
    game->Tap("submit");
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(StoreNotes(), Contains("rating 4"));
    EXPECT_FALSE(game->Ui().rateUsService.IsUserRatedApp()) << "the store tells the game nothing";
}

TEST_F(RateUs, CallsBackWhenTheStoreFails) {
    for (const char* settings : {R"({"review": {"request_fails": true}})", R"({"review": {"launch_fails": true}})"}) {
        Launch(settings);
        game->Dismiss();
        int callbacks = 0;
        game->Ui().rateUsService.ShowNativePopup([&] { ++callbacks; });
        game->Wait(0.2);
        EXPECT_EQ(callbacks, 1) << settings;
    }
    // Both launches add to one file. The first stops at the failed request; the second gets past
    // the request and fails at the launch, which makes three lines.
    EXPECT_THAT(StoreNotes(), ElementsAre(R"(request "ErrorRequestingFlow")", R"(request "NoError")",
                                          R"(launch "ErrorLaunchingFlow")"));
}

TEST_F(RateUs, HasALevelRuleThatNoLevelTriggers) {
    Launch();
    game->Dismiss();
    Gameplay::ILevelsController& levels = game->Game().levelsController;
    const auto runRuleAt = [&](int position) {
        // Positions count from one and indexes from zero, so position 15 loads index 14.
        levels.LoadLevelWithIndex(position - 1);
        game->Ui().rateUsPopupProvider.OnLevelCompleted();
        return game->Project().preferences.RateUsShowedLevelsJson();
    };
    // This completes position 15 in the ordinary way. The empty list that follows shows that
    // completing it did not run the rule.
    levels.LoadLevelWithIndex(14);
    levels.CompleteLevel();
    EXPECT_EQ(runRuleAt(14), "");
    EXPECT_EQ(runRuleAt(15), "[15]");
    EXPECT_EQ(runRuleAt(15), "[15]");
    EXPECT_EQ(runRuleAt(50), "[15,50]");
    game->Ui().rateUsService.SetUserRating(1);
    EXPECT_EQ(runRuleAt(120), "[15,50]");

    // What the rule queued waits for the next pass of the queue.
    EXPECT_THAT(game->State()["popups"], Not(Contains("RateUs")));
    const Engine::Task<> pass = game->Ui().popupManager.DequeuePopupAsync();
    game->Wait(0.1);
    EXPECT_THAT(game->State()["popups"], Contains("RateUs"));
}

} // namespace
} // namespace Tolva::Tests
