/*
 * Checks what the inventory and the unlock progress remember, announce and write to the store.
 * Most tests change something through the services, restart, and then compare the stored text or
 * the answers of the new services. Others plant a text under a key first, to see what a launch
 * makes of an old or damaged record. Progress leads into the inventory: when the count reaches the
 * item's amount, the item becomes owned.
 */
#include "EconomyTest.h"

namespace Tolva::Tests {
namespace {

using Core::StorageCategory;
using testing::ElementsAre;

class Inventory : public EconomyTest {
protected:
    std::string SelectedRings() { return economy->inventory.GetSelected(StorageCategory::Rings).value().id; }
};

TEST_F(Inventory, StoresWhatIsOwnedAndSelectedInItsFixedFormat) {
    // Nothing has been chosen yet, so GetSelected answers with the default of the category
    // although IsSelected denies it.
    EXPECT_FALSE(economy->inventory.IsSelected(Item("default_rings")));
    EXPECT_EQ(SelectedRings(), "default_rings");
    economy->inventory.TryAdd(Item("for_coins"));
    EXPECT_TRUE(economy->inventory.TrySelect(Item("for_coins")));
    Restart();

    EXPECT_EQ(SelectedRings(), "for_coins");
    EXPECT_EQ(host->store.GetString("inventory_json"),
              R"({"SelectedItems":{"Rings":"for_coins"},)"
              R"("AvailableItems":["default_rings","default_stick","background_12","for_coins"]})");
    const auto isForCoins = [](const Core::StorageItem& item) { return item.content.amount > 0; };
    EXPECT_THAT(economy->inventory.GetItemsByCategory(StorageCategory::Rings, isForCoins),
                ElementsAre(Item("for_coins")));
    // The filter would let for_ads through with its amount of 2, but it is not owned.
    EXPECT_THAT(economy->inventory.GetItemsByCategory(StorageCategory::Background, isForCoins), ElementsAre());
    // An empty filter yields no items, although two rings are owned.
    EXPECT_THAT(economy->inventory.GetItemsByCategory(StorageCategory::Rings, {}), ElementsAre());
}

TEST_F(Inventory, AnnouncesOnlyRealChangesOfTheSelection) {
    auto& inventory = economy->inventory;
    std::vector<std::string> selected;
    const auto listening = inventory.ItemSelected().Subscribe([&](const auto& item) { selected.push_back(item.id); });

    EXPECT_FALSE(inventory.TrySelect(Item("for_coins")));
    inventory.TryAdd(Item("for_coins"));
    // Adding the same item again makes a second copy, which the two removals below rely on.
    inventory.TryAdd(Item("for_coins"));
    EXPECT_TRUE(inventory.TrySelect(Item("for_coins")));
    // Selecting the selected item succeeds without an announcement.
    EXPECT_TRUE(inventory.TrySelect(Item("for_coins")));
    inventory.TryRemove(Item("for_coins"));
    EXPECT_THAT(selected, ElementsAre("for_coins")) << "one copy is still owned";
    // With the last copy gone the selection returns to the default, and this is announced like a
    // choice.
    inventory.TryRemove(Item("for_coins"));
    EXPECT_THAT(selected, ElementsAre("for_coins", "default_rings"));
}

// A readable record is taken as complete: background_12 is among the starting items, but is not
// added to a record without it. The selected "gone" is not in the catalogue, so the default ring
// stands in.
TEST_F(Inventory, KeepsAnOlderRecordAsItIsButFallsBackFromAVanishedSelection) {
    RestartWith("inventory_json", R"({"SelectedItems":{"Rings":"gone"},"AvailableItems":["gone","for_coins"]})");

    EXPECT_TRUE(economy->inventory.Contains(Item("for_coins")));
    EXPECT_FALSE(economy->inventory.Contains(Item("background_12")));
    EXPECT_EQ(SelectedRings(), "default_rings");
    EXPECT_FALSE(economy->inventory.GetSelected(StorageCategory::None));
}

TEST_F(Inventory, StartsAfreshFromAnUnreadableTextAndKeepsACopyOfIt) {
    // Each text is rejected as a whole. The last one names for_coins correctly, yet the 5 beside
    // it costs that entry too, and the starting items return.
    for (const char* text :
         {R"({"AvailableItems":["for_coins")", "[]", "{}", R"({"AvailableItems":["for_coins",5]})"}) {
        RestartWith("inventory_json", text);

        EXPECT_TRUE(economy->inventory.Contains(Item("default_stick"))) << text;
        EXPECT_FALSE(economy->inventory.Contains(Item("for_coins"))) << text;
        EXPECT_EQ(SelectedRings(), "default_rings");
        EXPECT_EQ(host->store.GetString("inventory_json_damaged"), text);
    }
}

using UnlockProgress = EconomyTest;

// The item for_ads needs 2 steps: one before the restart, one after it. The step that reaches 2
// grants the item, and later steps are refused, so the stored count stays at 2.
TEST_F(UnlockProgress, CountsAcrossARestartAndStopsAtTheItem) {
    EXPECT_TRUE(economy->progress.TryAddUnlockProgress(Item("for_ads"), 1));
    EXPECT_FALSE(economy->inventory.Contains(Item("for_ads")));
    Restart();
    // Subscribed after the restart, since that replaces the shop; the count from before it is
    // therefore not in the list.
    std::vector<int> counts;
    const auto listening =
        economy->shop.UnlockProgressIncreased().Subscribe([&](const auto&, int count) { counts.push_back(count); });

    EXPECT_TRUE(economy->progress.TryAddUnlockProgress(Item("for_ads"), 1));
    EXPECT_FALSE(economy->progress.TryAddUnlockProgress(Item("for_ads"), 1));
    EXPECT_FALSE(economy->progress.TryAddUnlockProgress({StorageCategory::Rings, "", Item("for_ads").content}, 1));

    EXPECT_THAT(counts, ElementsAre(2));
    EXPECT_TRUE(economy->inventory.Contains(Item("for_ads")));
    EXPECT_EQ(host->store.GetString("unlock_item_progress_json_key"), R"({"ProgressItems":{"for_ads":2}})");
}

TEST_F(UnlockProgress, StartsEmptyFromAnUnreadableTextAndKeepsACopyOfIt) {
    // The value 1e30 does not fit an int, and with it the valid count of for_ads is dropped. A
    // negative count is refused as well.
    for (const char* text : {"{", R"({"ProgressItems":[1]})", R"({"ProgressItems":{"for_ads":1,"x":1e30}})",
                             R"({"ProgressItems":{"for_ads":-9}})"}) {
        RestartWith("unlock_item_progress_json_key", text);

        EXPECT_EQ(economy->progress.GetUnlockProgress(Item("for_ads")), 0) << text;
        EXPECT_EQ(host->store.GetString("unlock_item_progress_json_key_damaged"), text);
    }
}

} // namespace
} // namespace Tolva::Tests
