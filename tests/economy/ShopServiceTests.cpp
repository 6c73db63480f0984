/*
 * Checks coins, purchases, ad unlocks, the currency migration and the tester options against the
 * real services. The Shop fixture writes each event of the shop and each purchase callback into
 * one list of texts, so that a single comparison covers content, number and order. Tests clear
 * that list when their preparation would fill it. Ads are scripted: a purchase asks for one, and
 * the test decides how it ends.
 */
#include "EconomyTest.h"
#include "contracts/servicemenu/IServiceMenu.h"
#include "economy/shop/ShopCurrencyMigration.h"
#include "economy/shop/ShopServiceMenuAction.h"
#include "sdk/options/IOptionsPanel.h"
#include "support/TestRemoteConfig.h"

#include <fmt/format.h>

namespace Tolva::Tests {
namespace {

using Economy::ShopPurchaseResult;
using testing::ElementsAre;
using testing::IsEmpty;

using Coins = EconomyTest;

TEST_F(Coins, SurviveARestartExactly) {
    economy->gold.Add(0.1);
    economy->gold.Add(0.2);
    Restart();
    // Compared without tolerance on purpose: the sum is 0.30000000000000004, and a stored text
    // with fewer digits would read back as another number.
    EXPECT_EQ(economy->gold.Amount(), 0.1 + 0.2);
}

// Handlers run while Amount() still gives the old value. The text "10-4=6" reads as old amount,
// difference and new amount. The refused withdrawal of 7 from 6 and the negative amounts raise
// nothing.
TEST_F(Coins, AreAnnouncedBeforeTheyChangeAndRefuseNegativeAmounts) {
    auto& gold = economy->gold;
    std::vector<std::string> changes;
    const auto listening = gold.OnNewAmount().Subscribe([&](const std::string&, double amount, double difference) {
        changes.push_back(fmt::format("{}{:+}={}", gold.Amount(), difference, amount));
    });

    gold.SetAmount(10);
    gold.Subtract(4);
    EXPECT_FALSE(gold.TrySubtract(7));
    EXPECT_THROW(gold.Add(-1), std::invalid_argument);
    EXPECT_THROW(gold.Subtract(-1), std::invalid_argument);
    EXPECT_THROW(gold.TrySubtract(-1), std::invalid_argument);

    EXPECT_THAT(changes, ElementsAre("0+10=10", "10-4=6"));
}

TEST_F(Coins, CountAsNoneWhenTheStoredTextIsUnusable) {
    // Covers words, negative, infinite and undefined amounts. The text 1e999 is too large for a
    // double, while 1e308 fits one and is still refused.
    for (const char* text : {"lots", "-5", "inf", "nan", "1e999", "1e308"}) {
        RestartWith("currency_gold", text);

        EXPECT_EQ(economy->gold.Amount(), 0) << text;
        EXPECT_EQ(host->store.GetString("currency_gold_damaged"), text);
        EXPECT_EQ(host->store.GetString("currency_gold"), "0"); // As the next launch must go on.
    }
}

// The reference and the subscriptions belong to the economy that exists at construction, so a test
// of this fixture must not call Restart.
class Shop : public EconomyTest {
protected:
    Shop() {
        listening += shop.BalanceChanged().Subscribe([this](const Economy::BalanceChangedEventArgs& change) {
            heard.push_back(fmt::format("{} {:+} to {}", change.reason, change.amount, change.balance));
        });
        listening +=
            shop.ItemUnlocked().Subscribe([this](const auto& item) { heard.push_back("unlocked " + item.id); });
        listening += shop.ItemSelected().Subscribe([this](const auto& item, std::string_view placement) {
            heard.push_back(fmt::format("selected {} at {}", item.id, placement));
        });
    }

    ShopPurchaseResult Unlock(std::string_view id) {
        return shop.TryUnlockItem(Item(id), [this] { heard.emplace_back("callback"); });
    }

    Economy::IShopService& shop = economy->shop;
    std::vector<std::string> heard;
    // Declared after the list, so the subscriptions end before the list that their handlers write
    // to.
    Engine::Subscriptions listening;
};

TEST_F(Shop, SellsAnItemOnceAndOnlyForItsWholePrice) {
    shop.AddBalance(99, "level_finish");
    EXPECT_EQ(Unlock("for_coins"), ShopPurchaseResult::NotEnoughCurrency);
    // An item that is not owned cannot be selected, and the shop reports this as WrongProductType.
    EXPECT_EQ(shop.TrySelectItem(Item("for_coins"), "shop"), ShopPurchaseResult::WrongProductType);
    shop.AddBalance(1, "free_coins");
    EXPECT_EQ(Unlock("for_coins"), ShopPurchaseResult::Success);
    EXPECT_EQ(Unlock("for_coins"), ShopPurchaseResult::AlreadyUnlocked);
    EXPECT_EQ(shop.TrySelectItem(Item("for_coins"), "shop"), ShopPurchaseResult::Success);

    // The order is part of the contract: payment, callback, then the unlock event. The second
    // attempt to buy charges nothing and leaves no entry.
    EXPECT_THAT(heard, ElementsAre("level_finish +99 to 99", "free_coins +1 to 100", "random_item_purchase -100 to 0",
                                   "callback", "unlocked for_coins", "selected for_coins at shop"));
}

TEST_F(Shop, StoresThePaymentAndTheItemTogether) {
    shop.AddBalance(100, "level_finish");
    // What a launch would find on disk if the game were killed at that moment.
    std::vector<std::string> onDisk;
    const auto look = [&](const auto&) {
        // Opens a copy of the file instead of asking the host's store, which could already hold
        // values that are not yet written.
        const auto disk = Engine::KeyValueStore::CopyOf(directory.Path() / "prefs.db");
        const bool isOwned = disk->GetString("inventory_json").find("for_coins") != std::string::npos;
        onDisk.push_back(disk->GetString("currency_gold") + (isOwned ? " and the item" : ""));
    };
    listening += shop.BalanceChanged().Subscribe(look);
    listening += economy->inventory.ItemAdded().Subscribe(look);
    listening += shop.ItemUnlocked().Subscribe(look);

    Unlock("for_coins");

    // During the balance and inventory events the disk still shows the old state. By the time the
    // unlock is announced, payment and item are both there, so none of the three moments shows one
    // without the other.
    EXPECT_THAT(onDisk, ElementsAre("100", "100", "0 and the item"));
}

TEST_F(Shop, CountsOnlyWatchedAdsAndCallsBackAfterTheLast) {
    // Without a preset outcome an ad stays open until Finish is called, which lets the test look
    // in between.
    economy->ads.outcome.reset();
    // The completed ad raises the progress from 0 to 1, and the dismissed one leaves it there.
    for (const auto& outcome : {Ads::AdCallbackResult::Completed, Ads::AdCallbackResult::Dismissed}) {
        EXPECT_EQ(Unlock("for_ads"), ShopPurchaseResult::CallProvider);
        economy->ads.Finish(outcome);
        EXPECT_EQ(shop.GetUnlockProgress(Item("for_ads")), 1);
        EXPECT_THAT(heard, IsEmpty());
    }
    Unlock("for_ads");
    economy->ads.Finish(Ads::AdCallbackResult::Completed);

    // The second completed ad reaches the amount of 2 and runs the callback; this path raises no
    // unlock event of the shop.
    EXPECT_THAT(heard, ElementsAre("callback"));
    EXPECT_EQ(Unlock("for_ads"), ShopPurchaseResult::AlreadyUnlocked);
    EXPECT_THAT(economy->ads.rewardedRequests, ElementsAre("shop_content_tap", "shop_content_tap", "shop_content_tap"));
}

// An ad item with an amount of 0 is granted at once like a default one, without asking for an ad
// or touching the balance.
TEST_F(Shop, GrantsAnItemForWhichNothingIsOwed) {
    for (const std::string id : {"for_nothing", "for_no_ads"}) {
        heard.clear();
        EXPECT_EQ(Unlock(id), ShopPurchaseResult::Success);
        EXPECT_TRUE(shop.IsItemUnlocked(Item(id)));
        EXPECT_THAT(heard, ElementsAre("callback", "unlocked " + id));
    }
    EXPECT_THAT(economy->ads.rewardedRequests, IsEmpty());
}

TEST_F(Shop, OffersNoWayToUnlockAnItemOfAnUnlockTypeThatItDoesNotKnow) {
    for (const std::string id : {"for_coins", "for_ads", "for_nothing"}) {
        EXPECT_TRUE(shop.IsUnlockable(Item(id))) << id;
    }
    shop.AddBalance(100, "level_finish");
    heard.clear();
    // The price of 1 is well within the balance of 100, so the refusal can only come from the
    // unknown type 7. It has to happen before coins move or the callback runs.
    const Core::StorageItem odd{Core::StorageCategory::Rings, "odd", {static_cast<Core::ItemUnlockType>(7), 1}};

    EXPECT_FALSE(shop.IsUnlockable(odd));
    EXPECT_THROW(shop.GetUnlockProgress(odd), std::out_of_range);
    EXPECT_THROW(shop.TryUnlockItem(odd, [this] { heard.emplace_back("callback"); }), std::out_of_range);
    EXPECT_FALSE(shop.IsItemUnlocked(odd));
    EXPECT_EQ(shop.GoldBalance(), 100);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Shop, KnowsWhetherAnythingIsLeftToBuy) {
    shop.AddBalance(100, "level_finish");
    EXPECT_TRUE(shop.HasAnyAvailableToPurchaseItems());
    // A balance equal to the price is enough for TryUnlockItem but not for this query, which turns
    // true at 101.
    EXPECT_FALSE(shop.CanPurchaseAnyItem()) << "it asks for more than the price";
    shop.AddBalance(1, "level_finish");
    EXPECT_TRUE(shop.CanPurchaseAnyItem());

    heard.clear();
    shop.UnlockAllItems();
    EXPECT_FALSE(shop.HasAnyAvailableToPurchaseItems());
    EXPECT_FALSE(shop.CanPurchaseAnyItem());
    // Unlocking everything raises neither balance nor unlock events.
    EXPECT_THAT(heard, IsEmpty());
}

// An index of 8 pays 200 coins. The second run finds the migration done and adds nothing.
TEST_F(Shop, MigrationPaysForThePassedLevelsOnce) {
    const TestRemoteConfig remoteConfig;
    economy->stored.preferences.SetTotalLevelIndex(8);
    Economy::ShopCurrencyMigration migration(shop, remoteConfig, economy->stored.preferences,
                                             economy->stored.persistence);

    migration.Run();
    migration.Run();

    EXPECT_THAT(heard, ElementsAre("migration +200 to 200"));
}

// Plays the service menu and the options panel at once, so a test can switch the menu on and
// collect what is offered.
struct TesterMenu final : ServiceMenu::IServiceMenu, Sdk::IOptionsPanel {
    bool IsMenuEnabled() const override { return isEnabled; }
    bool Handle(std::string_view) override { return false; }
    bool Handle(const Engine::Uri&) override { return false; }
    const Engine::Event<>& ServiceMenuUpdated() const override { return updated; }

    void Initialize() override {}
    void SetAvailable(bool) override {}
    const Engine::Event<bool>& VisibilityChanged() const override { return visibilityChanged; }
    Engine::Subscription AddSystemInfo(std::string, std::string, std::function<std::string()>) override { return {}; }
    Engine::Subscription AddOption(Sdk::Option option) override {
        options.push_back(std::move(option));
        // The empty subscription withdraws nothing, so offered options stay in the list for
        // counting and pressing.
        return {};
    }

    bool isEnabled = false;
    Engine::Event<> updated;
    Engine::Event<bool> visibilityChanged;
    std::vector<Sdk::Option> options;
};

TEST_F(Shop, OffersItsTesterOptionsOnceTheMenuIsEnabledAndNeverTwice) {
    // Starting disabled, the first update must add nothing and the next one both options. Starting
    // enabled, both are there after the first update, and two more updates must not repeat them.
    for (const bool isEnabledAtStart : {false, true}) {
        TesterMenu menu;
        menu.isEnabled = isEnabledAtStart;
        const Economy::ShopServiceMenuAction action(shop, menu, menu);
        menu.updated.Raise();
        EXPECT_EQ(menu.options.size(), isEnabledAtStart ? 2U : 0U);

        menu.isEnabled = true;
        menu.updated.Raise();
        menu.updated.Raise();
        ASSERT_EQ(menu.options.size(), 2U);
        for (const Sdk::Option& option : menu.options) {
            std::get<Sdk::ButtonOption>(option.control).press();
        }
    }
    // One button per round adds 1000 coins; the other unlocks the items and is silent, which is
    // why the last check asks for for_ads.
    EXPECT_THAT(heard, ElementsAre("service_menu +1000 to 1000", "service_menu +1000 to 2000"));
    EXPECT_TRUE(shop.IsItemUnlocked(Item("for_ads")));
}

} // namespace
} // namespace Tolva::Tests
