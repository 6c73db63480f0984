/*
 * Sets up the economy that the tests of coins, inventory and shop share, wired over one small
 * catalogue and one host. The services pass their state to each other through the same preferences
 * and persistence, so what one stores another launch can read. Restart throws all of them away and
 * builds new ones, which makes references and subscriptions taken from the old ones useless.
 */
#pragma once

#include "core/catalogue/BasicStorageService.h"
#include "economy/coins/CurrencyDecorator.h"
#include "economy/inventory/BasicInventoryService.h"
#include "economy/inventory/UnlockItemProgressService.h"
#include "economy/shop/ShopService.h"
#include "economy/shop/UnlockByRewardedHandler.h"
#include "support/EngineTest.h"
#include "support/ScriptedAds.h"
#include "support/TestPreferences.h"

#include <optional>

namespace Tolva::Tests {

/// The real services of the economy, over a small catalogue.
struct TestEconomy {
    // The inventory is configured after the storage that it looks its items up in.
    explicit TestEconomy(Engine::Host& host) : stored(host) {
        storage.Configure();
        inventory.Configure();
    }

    TestPreferences stored;
    ScriptedAds ads;
    Core::DefaultStorageDataProvider defaults;
    Core::LocalConfigStorageDataProvider listed{R"([
        {"Id": "for_coins", "Category": "Rings", "Content": {"UnlockType": "BuyInShop", "Amount": 100}},
        {"Id": "for_ads", "Category": "Background", "Content": {"UnlockType": "UnlockByRewarded", "Amount": 2}},
        {"Id": "for_no_ads", "Category": "Background", "Content": {"UnlockType": "UnlockByRewarded", "Amount": 0}},
        {"Id": "for_nothing", "Category": "Rings", "Content": {"UnlockType": "UnlockedByDefault"}}])"};
    // Holds pointers to both providers, so they are declared above it and outlive it. The members
    // below depend on earlier ones in the same way.
    Core::BasicStorageService storage{{&defaults, &listed}};
    Economy::BasicInventoryService inventory{
        stored.preferences, stored.persistence, storage, {"default_rings", "default_stick", "background_12"}};
    Economy::CurrencyDecorator gold{"currency_gold", stored.persistence};
    Economy::UnlockItemProgressService progress{stored.preferences, stored.persistence, inventory};
    Economy::UnlockByRewardedHandler rewarded{progress, ads};
    Economy::ShopService shop{gold, storage, inventory, progress, rewarded, stored.persistence};
};

class EconomyTest : public EngineTest {
protected:
    /// Starts again from what is on disk.
    void Restart() {
        // The services refer to the host and must be gone before it is relaunched.
        economy.reset();
        Relaunch();
        economy.emplace(*host);
    }

    void RestartWith(std::string_view key, std::string_view storedText) {
        economy->stored.persistence.Save(key, storedText);
        Restart();
    }

    // An id that the catalogue lacks makes value() throw, which fails the test at once.
    Core::StorageItem Item(std::string_view id) const { return economy->storage.GetItem(id).value(); }

    std::optional<TestEconomy> economy{std::in_place, *host};
};

} // namespace Tolva::Tests
