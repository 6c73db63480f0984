/*
 * Plays levels through the driver's taps and checks what the player would see, earn and have
 * reported. A test calls Start, which launches the game and moves to a level, then wins or taps,
 * and compares the captions, popups, coins and analytics names that follow. Start leaves the event
 * cursor at the end of the log, so NewEvents reports just what the test caused. Launches within
 * one test share the fixture's directory, so coins carry over from one Start to the next.
 */
#include "app/installers/UIInstaller.h"
#include "contracts/gameplay/DebugSignals.h"
#include "contracts/gameplay/ILevelModel.h"
#include "engine/ui/text/Text.h"
#include "game/GameTest.h"
#include "screens/controls/UILevelText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tolva::Tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The shipped defaults: the extra reward is offered after levels 6, 11, 16..., a special level before 10, 20...
constexpr int LEVEL_COINS = 25;
constexpr int SPECIAL_COINS = 50;
constexpr int EXTRA_COINS = 3 * LEVEL_COINS;

class LoopOfPlay : public GameTest {
protected:
    // The signal takes an index from zero, so level 7 is sent as 6. Level 1 sends nothing, which
    // suits a fresh install. NewEvents at the end discards the events of starting up.
    void Start(int level = 1, std::string_view settings = "{}") {
        Launch(settings);
        game->Dismiss();
        if (level > 1) {
            game->Project().signals.Fire(Gameplay::DebugMoveToLevelSignal{level - 1});
            game->Dismiss();
        }
        NewEvents();
    }

    void Win() {
        game->Solve();
        game->Settle();
    }

    void TapAndSettle(std::string_view button) {
        game->Tap(button);
        game->Settle();
    }

    /// Moves the first column's top ring to the last ordinary column, which starts empty.
    void MakeAMove() {
        game->TapColumn(0);
        // The extra column stands last in the list, so the last ordinary one is at size minus 2:
        // index 3 of 5.
        game->TapColumn(static_cast<int>(game->Level().Columns().size()) - 2);
        game->Settle();
    }

    /// Taps each of the buttons where it is now, in turn, as fast as a finger can.
    void Hammer(const std::vector<std::string>& buttons, int rounds) {
        std::vector<glm::vec2> points;
        for (const std::string& button : buttons) {
            // The places are looked up once, before the first tap, so later rounds press the same
            // spots even after the popup has gone.
            points.push_back(game->PointOf(button));
        }
        for (int round = 0; round < rounds; ++round) {
            // Each button gets its press and release before the one frame runs, so with two
            // buttons both taps land in the same frame.
            for (const glm::vec2 point : points) {
                game->Host().input.Push({Engine::PointerEvent::Kind::Down, point});
                game->Host().input.Push({Engine::PointerEvent::Kind::Up, point});
            }
            game->RunFrame();
        }
    }

    /// The names of the analytics events since the last call.
    std::vector<std::string> NewEvents() {
        const std::vector<Engine::Json> lines = ReadLines("analytics.jsonl");
        std::vector<std::string> names;
        for (; eventsSeen < lines.size(); ++eventsSeen) {
            names.push_back(lines[eventsSeen].at("name"));
        }
        return names;
    }

    std::string Caption() const {
        const Engine::SceneObject& label = game->Ui().hud.levelText.Object();
        return label.IsActiveSelf() ? label.Get<Engine::Text>().GetText() : "";
    }

    Engine::Json State(const char* key) { return game->State().at(key); }

private:
    std::size_t eventsSeen = 0;
};

TEST_F(LoopOfPlay, AFreshInstallPlaysItsFirstTwentyLevelsAndEndsWithTheRightCoins) {
    Start();
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Caption(), "Level " + std::to_string(level));
        const Engine::Json opening = State("columns");
        // Level 7 goes back by undo and level 8 by restart; either must restore the columns
        // exactly. The caption is hidden from the first move on.
        if (level == 7 || level == 8) {
            MakeAMove();
            ASSERT_NE(State("columns"), opening);
            EXPECT_EQ(Caption(), "");
            TapAndSettle(level == 7 ? "undo" : "restart");
            ASSERT_EQ(State("columns"), opening);
        } else if (level == 13) {
            TapAndSettle("add");
            EXPECT_EQ(State("columns").back().at("capacity"), 1);
        }

        Win();
        ASSERT_THAT(game->Popups(), ElementsAre("Finish"));
        // Level 11 takes the offer. After level 9 the way leads through the invitation into the
        // special level, whose own finish popup is left for the Dismiss below.
        if (level == 11) {
            game->Tap("claim");
        } else if (level == 9) {
            TapAndSettle("next");
            TapAndSettle("play");
            EXPECT_EQ(Caption(), "Special level");
            Win();
        }
        game->Dismiss();
    }
    // Level 6's offer was declined, so level 11's was doubled.
    const int coins = 20 * LEVEL_COINS + SPECIAL_COINS + 2 * EXTRA_COINS;
    // 500 for twenty levels, 50 for the special one and 150 for the doubled offer make 700.
    EXPECT_EQ(State("coins"), coins);
    EXPECT_EQ(game->Ui().undoService.UndoLeft(), 4);
    EXPECT_EQ(game->Ui().extraColumnService.ExtraItemsLeft(), 1);

    // A kill gives no chance to save on the way out, so the coins must already be stored.
    game->Kill();
    game->Launch();
    game->Dismiss();
    EXPECT_EQ(State("coins"), coins);
    EXPECT_EQ(Caption(), "Level 21");
}

TEST_F(LoopOfPlay, HammeringTheFinishButtonsPaysOnceAndLoadsOneLevel) {
    const struct {
        int level;
        std::vector<std::string> buttons;
        int coins;
    } cases[] = {
        {5, {"next"}, LEVEL_COINS},
        {6, {"claim", "continue"}, LEVEL_COINS + EXTRA_COINS},
        {6, {"continue", "claim"}, LEVEL_COINS},
    };
    // The two cases at level 6 differ in which button comes first, and the first must win: claim
    // pays 25 + 75 = 100, continue pays 25. Coins carry over between the cases, hence the
    // difference from `before`.
    for (const auto& [level, buttons, coins] : cases) {
        SCOPED_TRACE(buttons.front());
        Start(level);
        const int before = State("coins");
        Win();
        NewEvents();
        Hammer(buttons, 200);
        game->Dismiss();

        EXPECT_EQ(State("coins"), before + coins);
        EXPECT_EQ(State("position"), level + 1);
        EXPECT_EQ(std::ranges::count(NewEvents(), "level_started"), 1);
    }
}

TEST_F(LoopOfPlay, AGameThatEndsBeforeTheFinishPopupKeepsTheLevelsCoins) {
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed" : "quit");
        Start(5);
        const int before = State("coins");
        // No Settle here: the game must end in the gap between the win and its popup, which the
        // empty popup list confirms.
        game->Solve();
        ASSERT_THAT(game->Popups(), IsEmpty());
        isKilled ? game->Kill() : game->Quit();

        game->Launch();
        game->Dismiss();
        EXPECT_EQ(State("position"), 6);
        EXPECT_EQ(State("coins"), before + LEVEL_COINS);
    }
}

TEST_F(LoopOfPlay, AFailedAdLeavesTheFinishPopupWaitingWithTheLevelPaid) {
    Start(6, R"({"ads": {"no_fill": true}})");
    Win();
    game->Tap("claim");
    game->WaitUntil([&] { return game->Popups().back() == "RewardError"; }, "the ad's failure");
    TapAndSettle("ok");
    EXPECT_THAT(game->Buttons(), testing::UnorderedElementsAre("claim", "continue"));
    // The move to level 6 earned nothing, so 25 is the level's own pay, without the 75 of the
    // failed ad.
    EXPECT_EQ(State("coins"), LEVEL_COINS);

    TapAndSettle("continue");
    EXPECT_EQ(State("position"), 7);
}

TEST_F(LoopOfPlay, TheHudReportsItsButtonsAndIgnoresThemOnceTheLevelIsWon) {
    Start();
    TapAndSettle("shop");
    EXPECT_THAT(NewEvents(), ElementsAre("shop_tap"));
    EXPECT_THAT(game->Popups(), IsEmpty()) << "the shop is shut during the tutorial";

    Start(7);
    MakeAMove();
    TapAndSettle("restart");
    EXPECT_THAT(NewEvents(), ElementsAre("level_stats", "restart_use", "level_started"));

    game->Project().signals.Fire(Gameplay::ExtraColumnTapSignal{});
    EXPECT_THAT(NewEvents(), ElementsAre("extra_stand_use"));
    EXPECT_EQ(State("columns").back().at("capacity"), 1);

    // Without Settle the HUD's buttons still have a place to tap while the level is already won.
    game->Solve();
    NewEvents();
    Hammer({"restart", "undo", "add"}, 1);
    EXPECT_THAT(NewEvents(), IsEmpty());
    EXPECT_EQ(State("completed"), true);
}

TEST_F(LoopOfPlay, ASpecialLevelIsLeftOnlyAfterAConfirmationAndNeverOnceItIsWon) {
    Start(7);
    const Gameplay::ISpecialLevelsController& special = game->Game().specialLevelsController;
    game->Game().specialModeService.Play();
    game->Settle();
    EXPECT_THAT(game->Buttons(), Not(Contains("menu")));
    NewEvents();

    TapAndSettle("back");
    TapAndSettle("decline");
    EXPECT_THAT(NewEvents(), ElementsAre("special_level_exit_show", "special_level_exit_decline"));
    TapAndSettle("back");
    TapAndSettle("accept");
    EXPECT_EQ(Caption(), "Level 7");
    // Leaving does not count as completing: the index is 1 here and becomes 2 after the win below.
    EXPECT_EQ(special.TotalLevelIndex(), 1);

    game->Game().specialModeService.Play();
    game->Solve();
    game->Tap("back");
    game->Settle();
    EXPECT_THAT(game->Popups(), ElementsAre("Finish"));
    TapAndSettle("next");
    EXPECT_EQ(special.TotalLevelIndex(), 2);
    EXPECT_THAT(game->Buttons(), Contains("menu"));
}

TEST_F(LoopOfPlay, TheSettingsSwitchSoundAndVibrationForGood) {
    Start();
    // The test assumes no default for vibration and checks that it flipped; sound is expected to
    // start switched on.
    const bool vibrated = game->Project().feedbackService.IsEnabled();
    TapAndSettle("menu");
    EXPECT_EQ(game->Ui().popupsRoot.FindChild("version")->Get<Engine::Text>().GetText(),
              fmt::format("V {} ({})", game->Host().application.version, game->Host().application.buildNumber));
    game->Tap("sound");
    game->Tap("vibration");

    game->Launch();
    EXPECT_FALSE(game->Project().soundService.IsEnabled());
    EXPECT_NE(game->Project().feedbackService.IsEnabled(), vibrated);
}

TEST_F(LoopOfPlay, FewStarsLeadToTheFeedbackFormAndManyToTheStore) {
    Start();
    // Opens the rating popup and picks a star. No button may react right after that, and the popup
    // that follows has its own names: star4 here, star-4 there.
    const auto rate = [&](const char* star) {
        game->Ui().popupManager.Create(Screens::UIPopup::RateUs, true);
        game->Tap(star);
        EXPECT_THAT(game->Buttons(), IsEmpty());
        game->Settle();
        game->Wait(0.2);
    };

    rate("star3");
    game->Tap("feedback");
    game->Type("More levels");
    TapAndSettle("send");
    TapAndSettle("ok");
    EXPECT_THAT(NewEvents(), ElementsAre("rate_us_popup_show", "rate_us_popup_rating", "feedback_popup_show",
                                         "feedback_popup_send"));
    EXPECT_TRUE(game->Ui().rateUsService.IsUserRatedApp());

    rate("star4");
    game->Tap("star-4");
    TapAndSettle("submit");
    TapAndSettle("ok");
    EXPECT_THAT(NewEvents(), ElementsAre("rate_us_popup_show", "rate_us_popup_rating"));
    EXPECT_THAT(game->Popups(), IsEmpty());
}

TEST_F(LoopOfPlay, TheShopReminderLightsTheHudsOwnButtonWhichOpensTheShop) {
    Start(7);
    const glm::vec2 hudButton = game->PointOf("shop");
    game->Ui().popupManager.Create(Screens::UIPopup::ShopReminder, true);
    game->Wait(0.5);
    // The button under this name while the reminder is up must lie within half a unit of the HUD's
    // own.
    EXPECT_LT(glm::distance(game->PointOf("shop"), hudButton), 0.5f);

    TapAndSettle("shop");
    EXPECT_THAT(game->Popups(), ElementsAre("Shop"));
    EXPECT_THAT(NewEvents(), ElementsAre("shop_popup_show", "shop_popup_tap", "shop_open"));
}

} // namespace

} // namespace Tolva::Tests
