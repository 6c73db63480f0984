/*
 * Checks the catalogue of storage items, from reading the lists to looking up entries. Providers
 * each give a whole list or nothing, and BasicStorageService joins them in the order given when
 * Configure is called. Lookups then work on the joined items, grouped by category. The remaining
 * tests cover joining dictionaries directly and the names used in analytics.
 */
#include "core/catalogue/BasicStorageService.h"
#include "core/catalogue/StorageItemAnalyticsExtensions.h"
#include "support/TestRemoteConfig.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Tolva::Tests {
namespace {

using namespace Core;
using testing::ElementsAre;

// Keeps order and repeats, so comparing the result also checks grouping and duplicates.
std::vector<std::string> Ids(std::span<const StorageItem> items) {
    std::vector<std::string> ids;
    for (const StorageItem& item : items) {
        ids.push_back(item.id);
    }
    return ids;
}

TEST(Catalogue, ListsTheDefaultsFirstAndKeepsRepeatedIds) {
    const DefaultStorageDataProvider defaults;
    const LocalConfigStorageDataProvider listed(R"([
        {"Id": "sea", "Category": "Background", "Content": {"UnlockType": "UnlockByRewarded", "Amount": 2}},
        {"Id": "default_rings", "Category": 0, "Content": {"UnlockType": 2, "Amount": 300}}])");
    BasicStorageService storage({&defaults, &listed});
    // Before Configure there are no categories yet, and asking for one throws instead of giving an
    // empty list.
    EXPECT_THROW(storage.GetItems(StorageCategory::Rings), std::out_of_range);

    // Filled inside the listener, which shows that the items are already in place when the change
    // is announced.
    std::vector<std::string> idsWhenAnnounced;
    const auto listening = storage.ItemsChanged().Subscribe([&] { idsWhenAnnounced = Ids(storage.GetAllItems()); });
    storage.Configure();
    // A second call must not add the same items again.
    storage.Configure();

    // "sea" is listed first in the JSON but comes last, because items are grouped by category and
    // the defaults open each group.
    EXPECT_THAT(idsWhenAnnounced,
                ElementsAre("default_rings", "default_rings", "default_stick", "background_12", "sea"));
    // With a repeated id the first entry wins: the default's empty content is found, not the
    // listed amount of 300.
    EXPECT_EQ(storage.GetItem("default_rings").value().content, ItemContent{});
    EXPECT_EQ(storage.GetItem("sea").value().content, (ItemContent{ItemUnlockType::UnlockByRewarded, 2}));
    EXPECT_EQ(storage.GetDefaultFrom(StorageCategory::Background).value().id, "background_12");
    EXPECT_FALSE(storage.GetItem(StorageCategory::Rings, "sea"));
    EXPECT_FALSE(storage.GetItem("nothing"));
}

TEST(Catalogue, TakesAListWholeOrNotAtAll) {
    static constexpr auto GOOD = R"({"Id": "good", "Category": 0, "Content": {"UnlockType": 2, "Amount": 1}})";
    struct Case {
        const char* item;
        std::optional<StorageItem> read; ///< Nothing when the list that holds it is broken.
    };
    // A category of -1 means None, an unlock type given as a number is kept as it is, 2.0 passes
    // as a whole number, and a missing amount is 0. Unknown names, fractions, negative amounts and
    // wrong types break the list. So do numbers beyond 32 bits: cut to that size, 4294967296 would
    // become 0, the category Rings, and 4294967297 an amount of 1.
    const Case cases[] = {
        {R"({"Id": "x", "Category": -1, "Content": {"UnlockType": 1, "Amount": 4}})",
         StorageItem{StorageCategory::None, "x", {static_cast<ItemUnlockType>(1), 4}}},
        {R"({"Id": "x", "Category": "None", "Content": {"UnlockType": 7, "Amount": 2.0}})",
         StorageItem{StorageCategory::None, "x", {static_cast<ItemUnlockType>(7), 2}}},
        {R"({"Id": "x", "Category": "Stick", "Content": {"UnlockType": "UnlockByRewarded"}})",
         StorageItem{StorageCategory::Stick, "x", {ItemUnlockType::UnlockByRewarded, 0}}},
        {R"({"Id": "x", "Category": "Hat", "Content": {"UnlockType": 2, "Amount": 1}})", std::nullopt},
        {R"({"Id": "x", "Category": 4294967296, "Content": {"UnlockType": 2, "Amount": 1}})", std::nullopt},
        {R"({"Id": "x", "Category": 0, "Content": {"UnlockType": "Free", "Amount": 1}})", std::nullopt},
        {R"({"Id": "x", "Category": 0, "Content": {"UnlockType": 2, "Amount": -1}})", std::nullopt},
        {R"({"Id": "x", "Category": 0, "Content": {"UnlockType": 2, "Amount": 2.5}})", std::nullopt},
        {R"({"Id": "x", "Category": 0, "Content": {"UnlockType": 2, "Amount": 4294967297}})", std::nullopt},
        {R"({"Id": "x", "Category": 0, "Content": {"UnlockType": 2, "Amount": "5"}})", std::nullopt},
        {R"({"Id": 7, "Category": 0, "Content": {"UnlockType": 2, "Amount": 1}})", std::nullopt},
        {R"({"Id": "x", "Category": 0})", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& [item, read] : cases) {
        // The good item comes first, so a provider that kept what it had read before the broken
        // one would be noticed.
        const std::string list = fmt::format("[{}, {}]", GOOD, item);
        const LocalConfigStorageDataProvider local(list);
        TestRemoteConfig remoteConfig;
        // The remote config holds the same list under "Storage", so both providers must agree on
        // each case.
        remoteConfig.Set(RemoteConfig::Keys::StorageConfig, Engine::Json{{"Storage", Engine::ParseJson(list)}});
        const RemoteConfigStorageDataProvider remote(remoteConfig);

        const auto expected = read ? std::optional(std::vector<StorageItem>{
                                         {StorageCategory::Rings, "good", {ItemUnlockType::BuyInShop, 1}}, *read})
                                   : std::nullopt;
        EXPECT_EQ(local.Get(), expected) << item;
        EXPECT_EQ(remote.Get(), expected) << item;
    }
}

TEST(Catalogue, HoldsJustTheDefaultsWhenNoListCanBeRead) {
    TestRemoteConfig remoteConfig;
    // Three sources, two unreadable in different ways: here the value isn't a list, and the local
    // text below isn't complete JSON. Configure must pass over both without throwing.
    remoteConfig.Set(RemoteConfig::Keys::StorageConfig, Engine::Json{{"Storage", 5}});
    const DefaultStorageDataProvider defaults;
    const LocalConfigStorageDataProvider local("[{");
    const RemoteConfigStorageDataProvider remote(remoteConfig);
    BasicStorageService storage({&defaults, &local, &remote});

    storage.Configure();

    EXPECT_THAT(Ids(storage.GetAllItems()), ElementsAre("default_rings", "default_stick", "background_12"));
}

TEST(Catalogue, JoinsDictionariesCategoryByCategory) {
    StorageDictionary first;
    first.AddItem({StorageCategory::Background, "a", {}});
    StorageDictionary second;
    second.AddItem({StorageCategory::Rings, "b", {}});
    second.AddItem({StorageCategory::Background, "c", {}});

    // Joining null changes nothing.
    first.JoinRef(nullptr);
    first.JoinRef(&second);

    // Categories keep the order in which the first dictionary met them. Background was there
    // already, so "c" joins "a", and Rings follows although the second dictionary has it first.
    EXPECT_THAT(Ids(first.AllItems()), ElementsAre("a", "c", "b"));
}

TEST(Catalogue, NamesRingsAndBackgroundsInAnalyticsButHasNoWordForSticks) {
    using StorageItemAnalyticsExtensions::GetAnalyticsItemType;
    EXPECT_EQ(GetAnalyticsItemType({StorageCategory::Rings, "r", {}}), "hoops");
    EXPECT_EQ(GetAnalyticsItemType({StorageCategory::Background, "b", {}}), "background");
    // A category without a name throws, so an item can't be reported under a wrong or empty type.
    EXPECT_THROW(StorageItemAnalyticsExtensions::GetAnalyticsItemType({StorageCategory::Stick, "s", {}}),
                 std::out_of_range);
}

} // namespace
} // namespace Tolva::Tests
