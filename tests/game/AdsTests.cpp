/*
 * Plays the game with simulated ads and checks what the player gets for them, when they appear and
 * what is reported. Most tests launch through Play, tap their way to an ad and then compare the
 * placements that Impressions reads from the mediation log. Time is moved on by Wait and
 * Background, so the waits and cooldowns are exact parts of each case. The ad settings passed at
 * launch make ads slow, absent or failing.
 */
#include "app/installers/UIInstaller.h"
#include "engine/storage/Files.h"
#include "engine/ui/text/Text.h"
#include "game/GameTest.h"

namespace Tolva::Tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class AdsInPlay : public GameTest {
protected:
    /// Launches on a level with both boosters used up, and waits until the board takes taps.
    void Play(int levelIndex, std::string_view settings = "{}") {
        // A test may call Play again, as the failure cases do, so the running game is ended before
        // its store is edited.
        game.reset();
        EditStore([&](Engine::KeyValueStore& store) {
            store.SetInt("game_total_level_index", levelIndex);
            store.SetInt("game_undo_left_count", 0);
            store.SetInt("game_extra_items_count", 0);
        });
        Launch(settings);
        game->Dismiss();
    }

    void TapAndSettle(std::string_view button) {
        game->Tap(button);
        game->Settle();
    }

    // Expects an ad to be on screen already. The wait outlasts the ad, after which its continue
    // button can be tapped.
    void WatchAd() {
        game->Wait(5.5);
        TapAndSettle("continue");
    }

    /// The placements of the fullscreen ads shown so far.
    std::vector<std::string> Impressions() {
        // The whole log is read each time, so the list grows through a test and is compared from
        // its beginning. Banners are left out because they would mix with the ads that the player
        // asks for.
        std::vector<std::string> placements;
        for (const Engine::Json& line : ReadLines("mediation.jsonl")) {
            if (line["event"] == "impression" && line["format"] != "banner") {
                placements.push_back(line["placement"]);
            }
        }
        return placements;
    }

    std::string ErrorMessage() {
        const Engine::SceneObject* popup = game->Ui().popupsRoot.FindChild("RewardError");
        // An empty text means that no error popup is up.
        return popup != nullptr ? popup->FindChild("message")->Get<Engine::Text>().GetText() : "";
    }

    std::string Text(std::string_view key) { return game->Host().localization.Get(key); }
    int UndoLeft() { return game->Ui().undoService.UndoLeft(); }
    // The last column is the extra stand, whose capacity is 0 until a slot is granted.
    int SlotsGranted() { return game->State()["columns"].back()["capacity"]; }
    int Coins() { return game->State()["coins"]; }
};

TEST_F(AdsInPlay, AWatchedAdRefillsUndoOrGrantsASlotAndAClosedOneDoesNeither) {
    Play(6);
    for (const char* booster : {"undo", "add"}) {
        TapAndSettle(booster);
        // Four seconds in, the ad can be skipped but has not yet earned its reward.
        game->Wait(4);
        TapAndSettle("skip");
        EXPECT_EQ(ErrorMessage(), Text("ads.failure.cancelled"));
        game->Dismiss();
    }
    EXPECT_EQ(UndoLeft(), 0);
    EXPECT_EQ(SlotsGranted(), 0);

    for (const char* booster : {"undo", "add"}) {
        game->Tap(booster);
        game->Dismiss();
    }
    EXPECT_EQ(UndoLeft(), 5);
    EXPECT_EQ(SlotsGranted(), 1);
    // A closed ad is an impression as well, so each placement shows twice though it paid once.
    EXPECT_THAT(Impressions(), ElementsAre("undo_add", "extra_stand_add", "undo_add", "extra_stand_add"));
}

TEST_F(AdsInPlay, AWatchedAdPaysTheFinishBonusAndTheShopsFreeCoinsAndUnlocksASkin) {
    Play(5);
    game->Solve();
    game->Settle();
    TapAndSettle("claim");
    WatchAd();
    game->Dismiss();
    // The level pays 25, and the watched ad adds three times as much, which makes 100. The free
    // coins of the shop then bring it to 200.
    EXPECT_EQ(Coins(), 25 + 3 * 25);

    TapAndSettle("shop");
    TapAndSettle("free-coins");
    WatchAd();
    EXPECT_EQ(Coins(), 200);
    const auto ownsSkin = [this] {
        return game->Project().inventory.Contains({Core::StorageCategory::Background, "background_3"});
    };
    // The skin costs two ads: it must still be missing before the second one and owned after it.
    for (int ad = 0; ad < 2; ++ad) {
        EXPECT_FALSE(ownsSkin());
        TapAndSettle("background_3");
        WatchAd();
    }
    EXPECT_TRUE(ownsSkin());
    EXPECT_THAT(Impressions(), ElementsAre("extra_coins_tap", "free_coins", "shop_content_tap", "shop_content_tap"));
}

TEST_F(AdsInPlay, WithoutAnAdThePlayerIsToldWhyAndGetsNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ads": {"no_fill": true}})", "ads.failure.not.available"},
        {R"({"ads": {"no_connection": true}})", "ads.failure.no.connection"},
        {R"({"ads": {"display_failure": true}})", "ads.failure.not.available"},
        {R"({"ads": {"start_failure": true}})", "ads.failure.not.available"},
    };
    for (const auto& [settings, key] : cases) {
        // Every case starts with no undo left, so a refill from one could not hide in the next.
        Play(6, settings);
        game->Tap("undo");
        game->Wait(1);
        EXPECT_EQ(ErrorMessage(), Text(key)) << settings;
        game->Dismiss();
        EXPECT_EQ(UndoLeft(), 0);
    }
    EXPECT_THAT(Impressions(), IsEmpty());
}

TEST_F(AdsInPlay, SlowAdsDoNotHoldTheStartUpAndASpinnerCoversTheWaitForOne) {
    Play(6, R"({"ads": {"latency": 1000}})");
    // The ads take far longer than this to load, so a start that waited for them would be past the
    // limit.
    EXPECT_LT(game->Host().clock.Time(), 10);

    game->Tap("undo");
    // The game gives up on the ad between 4.5 and 5.5 seconds. Until then the spinner leaves no
    // button to tap, and afterwards the error explains itself.
    game->Wait(4.5);
    EXPECT_THAT(game->Buttons(), IsEmpty());
    game->Wait(1);
    EXPECT_EQ(ErrorMessage(), Text("ads.failure.not.available"));
    TapAndSettle("ok");
    EXPECT_THAT(game->Buttons(), Contains("undo"));
}

TEST_F(AdsInPlay, InterstitialsFollowARestartAFinishAndASpecialLevelsExitButNotEachOther) {
    Play(13);
    // The cooldowns are three minutes of play; time away from the game does not count.
    const auto cooldownPasses = [this] { game->Wait(181); };
    // Only the first restart shows an ad, as the second falls within the cooldown.
    for (int restart = 0; restart < 2; ++restart) {
        game->Tap("restart");
        game->Dismiss();
    }
    // Ten minutes away do not end the cooldown, so the first finish shows nothing. The one after
    // 181 seconds of play does, and so does the exit after another 181.
    game->Background(600);
    game->Solve();
    game->Dismiss();
    cooldownPasses();
    game->Solve();
    game->Dismiss();
    cooldownPasses();
    game->Game().specialModeService.Play();
    game->Settle();
    TapAndSettle("back");
    game->Tap("accept");
    game->Dismiss();

    EXPECT_THAT(Impressions(), ElementsAre("restart_use", "level_finish", "level_exit"));
}

TEST_F(AdsInPlay, AReturnFromTheBackgroundShowsAnInterstitialButNotOverTheRatePopup) {
    const auto remote = directory.Path() / "remote.json";
    // The file must be there before Play, whose settings point the remote configuration at it.
    Engine::WriteFileAtomically(remote, R"({"inter_SoftLaunch": true})");
    Play(13, Engine::ToText({{"remote_config", {{"url", "file://" + remote.string()}}}}));
    // Both returns follow the same 60 seconds away, so the popup is all that sets them apart.
    // Dismiss closes it before the second.
    game->Ui().popupManager.Create(Screens::UIPopup::RateUs, true);
    game->Background(60);
    game->Dismiss();
    EXPECT_THAT(Impressions(), IsEmpty());

    game->Background(60);
    game->Dismiss();
    EXPECT_THAT(Impressions(), ElementsAre("background_return"));
}

TEST_F(AdsInPlay, TheBannerComesUpAndItsImpressionReachesAnalyticsWithTheLevel) {
    Play(6, R"({"ads": {"revenue": 0.5}})");
    EXPECT_TRUE(game->Project().mediationSdk.Stage().IsBannerUp());

    // Joins the matching lines of both logs. Each part has to turn up somewhere in the whole, not
    // in each log.
    std::string reports;
    for (const char* file : {"analytics.jsonl", "attribution.jsonl"}) {
        for (const Engine::Json& line : ReadLines(file)) {
            if (const std::string text = line.dump(); text.find("gameplay_bottom") != std::string::npos) {
                reports += text;
            }
        }
    }
    for (const std::string& part : {std::string("0.5"), std::string("demo_banner"), game->State()["level"].dump()}) {
        EXPECT_THAT(reports, testing::HasSubstr(part));
    }
}

TEST_F(AdsInPlay, TheStartUpWaitsForConsentInEuropeOnceAndNeverInTheEditor) {
    const char* germany = R"({"device": {"locale": "de-DE"}})";
    options.isEditor = true;
    Launch(germany);
    game->Settle();
    EXPECT_TRUE(game->HasStarted());

    options.isEditor = false;
    Launch(germany);
    game->Settle();
    // Ten more seconds show that the start is held by the question and is not just slow.
    game->Wait(10);
    EXPECT_FALSE(game->HasStarted());
    TapAndSettle("accept");
    EXPECT_TRUE(game->HasStarted());

    // The consent was stored by the launch before, so the question does not come back and the
    // mediation is told of it at once.
    game->Launch();
    game->Settle();
    EXPECT_THAT(game->Buttons(), Not(Contains("accept")));
    EXPECT_THAT(game->Project().mediationSdk.Report().facts, Contains(testing::Pair("User consent", "yes")));
}

} // namespace
} // namespace Tolva::Tests
