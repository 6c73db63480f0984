/*
 * Checks the shipped catalogue as data rather than the code that reads it: ids, files, shop pages
 * and prices have to agree with each other. The fixture merges the built-in items with the remote
 * list, and the tests walk through the merged result. An item added to one list alone, or without
 * a skin, icon or free slot, fails here.
 */
#include "core/catalogue/BasicStorageService.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/TestRemoteConfig.h"

#include <algorithm>
#include <map>
#include <set>

namespace Tolva::Tests {
namespace {

using namespace Core;

/// The catalogue that ships.
class Goods : public EngineTest {
protected:
    Goods() { storage.Configure(); }

    TestRemoteConfig remoteConfig;
    DefaultStorageDataProvider defaults;
    RemoteConfigStorageDataProvider remote{remoteConfig};
    BasicStorageService storage{{&defaults, &remote}};
};

TEST_F(Goods, AreTheSameInTheLocalAndTheRemoteListAndNoneIsRepeated) {
    const auto local = StorageConfig::FromItems(host->assets.ReadJson("tunables/catalogue.json"));
    EXPECT_EQ(local.storage, remote.Get().value());

    std::set<std::string> ids;
    for (const StorageItem& item : storage.GetAllItems()) {
        EXPECT_TRUE(ids.insert(item.id).second) << item.id;
    }
}

TEST_F(Goods, EachHaveASkinAnIconAndASlotOnAPage) {
    const Engine::Json addresses = host->assets.ReadJson("addresses.json");
    const Engine::Json tabs = host->assets.ReadJson("tunables/shop.json").at("tabs");
    // Adds up columns times rows over the pages of a category, so two pages of 3 by 2 give 12
    // slots. A category without a tab starts at 0, and its first item takes it to -1 and fails.
    std::map<std::string, int, std::less<>> freeSlots;
    for (const auto& [category, pages] : tabs.items()) {
        for (const Engine::Json& page : pages) {
            freeSlots[category] += page.at("columns").get<int>() * page.at("rows").get<int>();
        }
    }

    for (const StorageItem& item : storage.GetAllItems()) {
        SCOPED_TRACE(item.id);
        EXPECT_EQ(host->assets.ReadJson(addresses.at("skins/" + item.id).get<std::string>()).at("id"), item.id);
        // The default stick is exempt from both the icon and the slot.
        if (item != storage.GetDefaultFrom(StorageCategory::Stick)) {
            EXPECT_NO_THROW(
                Engine::Sprite::Load(host->assets.PathOf(addresses.at("icons/" + item.id).get<std::string>())));
            EXPECT_GE(--freeSlots[std::string(ToString(item.category))], 0);
        }
    }
}

TEST_F(Goods, CostTenLevelsAtFirstAndThenFifteenToTwentyFive) {
    const int reward = remoteConfig.GetValue(RemoteConfig::Keys::ShopData).value().levelCompleteReward;
    std::vector<int> levels;
    for (const StorageItem& item : storage.GetAllItems()) {
        if (item.content.unlockType == ItemUnlockType::BuyInShop) {
            // Prices are measured in completed levels, rounded down: at a reward of 25, a price of
            // 260 counts as 10.
            levels.push_back(item.content.amount / reward);
        }
    }
    std::ranges::sort(levels);

    EXPECT_NEAR(levels.at(0), 10, 1);
    // As the list is sorted, checking the second and the last entry bounds all those between them.
    EXPECT_GE(levels.at(1), 15);
    EXPECT_LE(levels.back(), 25);
}

} // namespace
} // namespace Tolva::Tests
