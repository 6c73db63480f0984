/*
 * Plays the running game through its shop popup as a player would, tapping buttons by name and
 * letting time pass, and then checks labels, the coin balance, the chosen skins and the analytics
 * log. The shop fixture seeds the store or a remote item list before the launch, so each test
 * starts from a known balance and catalogue. Where a test launches again, the state that it checks
 * afterwards has to come from storage. The last tests use the plain fixture: they cover the popup
 * that leads to the shop, and a currency migration that must leave no trace.
 */
#include "GameTest.h"
#include "app/installers/UIInstaller.h"
#include "economy/screen/UIShopPageScroller.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/ui/input/PagedScrollView.h"
#include "engine/ui/kit/Kit.h"

#include <algorithm>

namespace Tolva::Tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ShopScreen : public GameTest {
protected:
    /// Starts past the tutorial, and opens the shop.
    void StartWithCoins(int coins, std::string_view settings = "{}") {
        // The store is written before the launch, so that the game starts with these values. The
        // balance is stored as text, hence the conversion.
        EditStore([&](Engine::KeyValueStore& store) {
            store.SetInt("game_total_level_index", 3);
            store.SetString("currency_gold", std::to_string(coins));
        });
        Launch(settings);
        OpenShop();
    }

    /// The same, with the shop's items taken from a remote list.
    void StartWithRemoteItems(const Engine::Json& items, int coins) {
        const auto file = directory.Path() / "remote.json";
        Engine::WriteFileAtomically(file, Engine::ToText({{"Storage_Config", {{"Storage", items}}}}));
        // The remote list is read from a file URL, so no network is needed. This call makes the
        // first run, which seeds the coins and fetches the list; the relaunch below is the run
        // whose shop is checked.
        StartWithCoins(coins, Engine::ToText({{"remote_config", {{"url", "file://" + file.string()}}}}));
        game->Launch(); // By now the list has been fetched.
        OpenShop();
    }

    void OpenShop() {
        // Clears the popups that a launch or a won level has left, as they could cover the shop
        // button.
        game->Dismiss();
        game->Tap("shop");
        game->Settle();
    }

    void WatchAd() {
        // The ad decides when it can be left, so the button is polled for instead of being tapped
        // after a fixed time.
        game->WaitUntil([&] { return CanTap("continue"); }, "the end of the ad");
        game->Tap("continue");
        game->Wait(0.5);
        game->Settle();
    }

    /// Drags from the button across half the screen: -1 to the next page, 1 to the one before.
    void SwipeFrom(std::string_view button, float direction) {
        // The distance scales with the screen: at a width of 540, a direction of -1 moves the
        // pointer 270 to the left, and -0.3 moves it 81. The wait afterwards lets the page come to
        // rest.
        const glm::vec2 from = game->PointOf(button);
        game->Swipe(from, from + glm::vec2(direction * static_cast<float>(game->Host().screen.Width()) / 2, 0));
        game->Wait(1);
    }

    // Looks only among the buttons that can be tapped now, so one that is covered or on another
    // page counts as absent.
    bool CanTap(std::string_view button) { return std::ranges::count(game->Buttons(), button) > 0; }
    int Coins() { return game->State().at("coins"); }
    // Needs the shop in the tree, because the lookup is dereferenced at once. The same holds for
    // MarkedDot and Label, which build on it.
    Engine::SceneObject& Shop() { return *game->Ui().popupsRoot.FindChild("Shop"); }
    int MarkedDot() { return Shop().FindInChildren<Economy::UIShopPageScroller>()->SelectedIndex(); }
    std::string Background() { return game->Project().backgroundSkins.GetSettingsAsync().Result()->id; }
    std::string Rings() { return game->Project().ringSkins.GetSettingsAsync().Result()->id; }

    /// What the first visible label under the object of that name says; empty when there is none.
    std::string Label(std::string_view object) {
        // The named object itself must exist; only its text may be missing. That is how a sold
        // skin, whose price is no longer shown, reads as an empty string.
        const auto* text = Shop().FindChild(object)->FindInChildren<Engine::Text>();
        return text != nullptr ? text->GetText() : "";
    }

    /// The shop's analytics so far, each as its name and the values of its parameters after the level.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const Engine::Json& line : ReadLines("analytics.jsonl")) {
            std::string event = line.at("name");
            if (event.starts_with("shop_") || event == "item_apply" || event == "free_coins_tap") {
                const Engine::Json& params = line.at("params");
                // Starting at the second parameter keeps the level out of the expected strings. A
                // line that passes the filter must therefore have at least one parameter. Strings
                // are added without their quotes and other values as JSON, giving for example
                // "free_coins_tap 0".
                for (auto param = std::next(params.begin()); param != params.end(); ++param) {
                    event += " " + (param->is_string() ? param->get<std::string>() : param->dump());
                }
                events.push_back(event);
            }
        }
        return events;
    }
};

TEST_F(ShopScreen, RefusesUntilTheCoinsAreEarnedAndThenSellsASkinThatStays) {
    // The balance is 25 short of the price. The refused tap must leave it at 225, the level won
    // below raises it to 250, and the purchase then takes it to exactly 0.
    StartWithCoins(225);
    game->Tap("background_1");
    game->Wait(0.1);
    EXPECT_EQ(Label("hints"), "Not enough coins");
    // The hint must be up after 0.1 seconds and gone by 2.2 seconds after the tap.
    game->Wait(2.1);
    EXPECT_EQ(Label("hints"), "");
    EXPECT_EQ(Coins(), 225);

    game->Dismiss();
    game->Solve();
    OpenShop();
    EXPECT_EQ(Label("coin-counter"), "250");
    // Buying and applying are separate steps: the coins go at once, while the old background stays
    // until "apply" is tapped.
    game->Tap("background_1");
    EXPECT_EQ(Label("coin-counter"), "0");
    EXPECT_EQ(Background(), "background_12");
    game->Tap("apply");
    game->Wait(0.1);
    EXPECT_EQ(Background(), "background_1");
    EXPECT_EQ(Label("background_1"), "") << "its price is gone";
    EXPECT_THAT(Events(),
                ElementsAre("shop_tap", "shop_open", "shop_content_tap background background_1",
                            "shop_content_fail background background_1", "shop_exit", "shop_tap", "shop_open",
                            "shop_content_tap background background_1", "shop_content_achieve background background_1",
                            "item_apply background achieve_screen background_1"));

    // The purchase, the choice and the empty balance must all outlast the end of this run. An
    // owned skin is then chosen by a single tap, which the log records with "shop" as its source
    // instead of "achieve_screen".
    game->Kill();
    game->Launch();
    OpenShop();
    EXPECT_EQ(Background(), "background_1");
    EXPECT_EQ(Coins(), 0);
    game->Tap("background_12");
    game->Wait(0.1);
    EXPECT_EQ(Background(), "background_12");
    EXPECT_EQ(Events().back(), "item_apply background shop background_12");
}

TEST_F(ShopScreen, UnlocksASkinByWatchedAdsButNotBySkippedOnes) {
    StartWithCoins(0);
    game->Tap("background_3");
    // Leaving by "skip" must not count towards the price, so the label still reads 0/2 when the
    // shop is opened again.
    game->WaitUntil([&] { return CanTap("skip"); }, "the ad");
    game->Tap("skip");
    game->Wait(1);
    OpenShop();
    EXPECT_EQ(Label("background_3"), "0/2");

    game->Tap("background_3");
    WatchAd();
    EXPECT_EQ(Label("background_3"), "1/2");
    // One ad of two is not enough, so the offer to apply must not have come yet.
    EXPECT_FALSE(CanTap("apply"));
    game->Tap("background_3");
    WatchAd();
    game->Tap("apply");

    game->Tap("tab-rings");
    // This ring skin costs a single ad, so "apply" is there after the first one.
    game->Tap("rings_lifebuoy");
    WatchAd();
    game->Tap("apply");
    game->Wait(0.1);
    EXPECT_EQ(Background(), "background_3");
    EXPECT_EQ(Rings(), "rings_lifebuoy");
}

TEST_F(ShopScreen, GivesFreeCoinsOnceInFiveMinutesEvenAcrossARestart) {
    StartWithCoins(0);
    EXPECT_EQ(Label("free-coins"), "+100");
    game->Tap("free-coins");
    WatchAd();
    EXPECT_EQ(Label("coin-counter"), "100");

    game->Launch();
    OpenShop();
    // The countdown has gone on from the first run instead of starting afresh. Only the minutes
    // are compared, since some seconds of the five minutes have passed by now.
    EXPECT_THAT(Label("free-coins"), testing::StartsWith("04:"));
    game->Tap("free-coins");
    game->Wait(1);
    EXPECT_TRUE(CanTap("free-coins")) << "no ad has come over it";
    // The tap is logged even though it starts no ad and pays nothing.
    EXPECT_EQ(Events().back(), "free_coins_tap 0");

    game->Dismiss();
    // 300 seconds cover the whole five minutes, however much of them had passed before. The second
    // gift then brings the balance from 100 to 200.
    game->Background(300);
    OpenShop();
    game->Tap("free-coins");
    WatchAd();
    EXPECT_EQ(Coins(), 200);
}

TEST_F(ShopScreen, TurnsItsPagesByDragAndWheelAndADragBuysNothing) {
    StartWithCoins(1000);
    // The drag starts on a cell with 1000 coins at hand, so a drag mistaken for a tap could spend
    // some of them. The balance check below would show it.
    SwipeFrom("background_2", -1);
    EXPECT_EQ(MarkedDot(), 1);
    EXPECT_TRUE(CanTap("background_10"));
    EXPECT_FALSE(CanTap("background_2"));

    SwipeFrom("background_9", -0.3f); // Past the last page: the cell springs back under the pointer.
    EXPECT_EQ(Coins(), 1000);

    game->Host().input.TurnWheel({0, 1});
    game->Wait(1);
    EXPECT_EQ(MarkedDot(), 0);
    EXPECT_TRUE(CanTap("background_2"));
}

TEST_F(ShopScreen, MarksTheNearestDotWithHalvesGoingToTheEvenOne) {
    StartWithCoins(0);
    // With three dots the scroll value is scaled by two and rounded: 0.25 gives 0.5 and goes to
    // dot 0, while 0.75 gives 1.5 and goes to dot 2. Values outside 0 to 1 end at the first or
    // last dot.
    Shop().FindInChildren<Economy::UIShopPageScroller>()->Configure(3);
    for (const auto& [value, dot] : {std::pair{-0.2f, 0}, {0.25f, 0}, {0.5f, 1}, {0.75f, 2}, {1.4f, 2}}) {
        Shop().FindInChildren<Engine::Scrollbar>()->SetValue(value);
        EXPECT_EQ(MarkedDot(), dot) << value;
    }
}

TEST_F(ShopScreen, AlwaysOpensOnThePageOfTheSelectedBackgroundAndGivesTheBoardBack) {
    StartWithCoins(1000);
    const Engine::Camera& camera = game->Game().cameraController.MainCamera();
    // The board is hidden by taking its layer out of the camera's mask, so the test looks at that
    // bit and not at the board's objects.
    const auto showsBoard = [&] { return (camera.LayerMask() & Engine::MaskOf(Engine::Layer::Default)) != 0; };
    SwipeFrom("background_2", -1);
    game->Tap("background_10");
    game->Tap("apply");
    // Leaves the shop on the other tab, so that the next opening has to return to the backgrounds,
    // and to their second page, by itself.
    game->Tap("tab-rings");
    EXPECT_FALSE(showsBoard());

    game->Dismiss();
    EXPECT_TRUE(showsBoard());
    OpenShop();
    EXPECT_TRUE(CanTap("background_10"));
    EXPECT_EQ(MarkedDot(), 1);
}

TEST_F(ShopScreen, HoldsAnIconOnlyWhileACellShowsIt) {
    StartWithCoins(0);
    // The declared return type makes this a weak pointer, so the test does not keep the sprite
    // alive itself, and expired() tells whether any owner is left.
    const auto iconOf = [&](std::string_view id) -> std::weak_ptr<const Engine::Sprite> {
        return Shop().FindChild(id)->FindChild("icon")->Get<Engine::Image>().GetSprite();
    };
    const auto background = iconOf("background_5");

    // Each tap takes away cells whose icons are still on their way.
    for (const char* tab : {"tab-rings", "tab-backgrounds", "tab-rings", "tab-backgrounds", "tab-rings"}) {
        // The events are pushed by hand with a single frame for each tap, so that the tabs change
        // faster than the icons arrive. The odd number of taps ends on the rings, where no cell
        // shows a background any more.
        const glm::vec2 point = game->PointOf(tab);
        game->Host().input.Push({Engine::PointerEvent::Kind::Down, point});
        game->Host().input.Push({Engine::PointerEvent::Kind::Up, point});
        game->RunFrame();
    }
    game->Wait(0.2);
    EXPECT_TRUE(background.expired());
    const auto rings = iconOf("rings_gem");

    game->Dismiss();
    EXPECT_TRUE(rings.expired());
}

TEST_F(ShopScreen, ShowsAsManyItemsOfALongListAsItsPagesHold) {
    Engine::Json items;
    for (int i = 1; i <= 30; ++i) {
        // The price equals the number in the id, so a label tells which item its cell shows. Of
        // the thirty items, new_23 is the last to get a cell.
        items.push_back(
            {{"Id", "new_" + std::to_string(i)}, {"Category", 2}, {"Content", {{"UnlockType", 2}, {"Amount", i}}}});
    }
    StartWithRemoteItems(items, 0);

    EXPECT_EQ(Label("new_23"), "23");
    EXPECT_EQ(Shop().FindChild("new_24"), nullptr);
    game->Tap("tab-rings");
    EXPECT_THAT(game->Buttons(), Contains("default_rings"));
    EXPECT_THAT(game->Buttons(), Not(Contains("cell"))) << "the slots without an item are off";
}

TEST_F(ShopScreen, ShowsAnItemOfAnUnlockTypeItCannotOfferWithoutAPriceAndLeavesItLocked) {
    // The first item is the control: its unlock type is known, so its price must appear. The
    // second costs less than the 100 coins at hand, so a lack of coins cannot be what keeps it
    // locked.
    const Engine::Json items = {
        {{"Id", "background_2"}, {"Category", 2}, {"Content", {{"UnlockType", 2}, {"Amount", 40}}}},
        {{"Id", "new_1"}, {"Category", 2}, {"Content", {{"UnlockType", 7}, {"Amount", 5}}}},
    };
    StartWithRemoteItems(items, 100);

    EXPECT_EQ(Label("background_2"), "40");
    EXPECT_EQ(Label("new_1"), "") << "no price is shown";
    game->Tap("new_1");
    game->Settle();
    EXPECT_EQ(Coins(), 100);
    EXPECT_NE(Background(), "new_1");
    const std::optional<Core::StorageItem> item = game->Project().storage.GetItem("new_1");
    ASSERT_TRUE(item);
    EXPECT_FALSE(game->Ui().shopService.IsItemUnlocked(*item));
}

TEST_F(ShopScreen, LeavesSticksOutOfTheAnalytics) {
    StartWithCoins(0);
    // The stick is handed straight to the service instead of being tapped in the shop. Both calls
    // must succeed, yet the log may hold only the two events of the opening.
    const Core::StorageItem stick{Core::StorageCategory::Stick, "another_stick", {}};
    Economy::IShopService& shop = game->Ui().shopService;

    EXPECT_EQ(shop.TryUnlockItem(stick, {}), Economy::ShopPurchaseResult::Success);
    EXPECT_EQ(shop.TrySelectItem(stick, "shop"), Economy::ShopPurchaseResult::Success);

    EXPECT_THAT(Events(), ElementsAre("shop_tap", "shop_open"));
}

using ShopReminder = GameTest;

TEST_F(ShopReminder, OpensAtTheFifteenthLevelAndOnceMoreFifteenLater) {
    Launch();
    std::vector<int> shownAt;
    // An entry of -1 relaunches the game; the others are level indices from zero, so 14 is the
    // fifteenth level. The reminder comes at 14 and, 15 later, at 29. It stays away at 44 and 59,
    // so two showings are the limit, and the relaunches show that the count is stored.
    for (const int index : {13, 14, 15, -1, 28, 29, 44, -1, 59}) {
        if (index < 0) {
            game->Launch();
        } else {
            game->Dismiss();
            game->Game().levelsController.LoadLevelWithIndex(index);
            game->Wait(0.1);
            if (game->Ui().popupManager.IsPopupActive(Screens::UIPopup::ShopReminder)) {
                shownAt.push_back(index);
            }
        }
    }
    EXPECT_THAT(shownAt, ElementsAre(14, 29));
}

TEST_F(ShopReminder, LeadsToAShopThatHidesAnOpenInvitationUntilItCloses) {
    Launch();
    game->Dismiss();
    // The invitation is opened before the reminder, so that the shop has something to cover. It is
    // covered and not closed, which is why its "play" button can return once the shop is gone.
    const auto& invitation = game->Ui().popupManager.Create(Screens::UIPopup::EnterSpecialLevel, true);
    game->Game().levelsController.LoadLevelWithIndex(14);
    game->Wait(0.5);

    game->Tap("goto");
    game->Settle();
    EXPECT_TRUE(invitation.IsCovered());
    EXPECT_THAT(game->Buttons(), Not(Contains("play")));
    game->Tap("close");
    game->Settle();
    EXPECT_THAT(game->Buttons(), testing::Contains("play"));
}

using CurrencyMigration = GameTest;

TEST_F(CurrencyMigration, IsNeverRunSoLevelsPassedBeforeCoinsExistedEarnNothing) {
    // Forty passed levels would give the migration something to pay for. The zero balance, the
    // absent marker and the session flag each show that it did not run.
    EditStore([](Engine::KeyValueStore& store) { store.SetInt("game_total_level_index", 40); });
    Launch();
    game->Dismiss();
    EXPECT_EQ(game->State().at("coins"), 0);
    EXPECT_FALSE(game->Project().persistence.HasKey("migrations.shop_currency"));
    EXPECT_FALSE(game->Ui().shopCurrencyMigration.IsMigrationOccurredInCurrentSession());
}

} // namespace
} // namespace Tolva::Tests
