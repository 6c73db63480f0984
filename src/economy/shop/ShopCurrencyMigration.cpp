/*
 * Turns levels already passed into coins. Migration multiplies the stored level total by the
 * configured reward for one level and pays the sum through the shop service, so listeners hear of
 * it as a balance change.
 */
#include "economy/shop/ShopCurrencyMigration.h"

#include "contracts/core/IPreferences.h"
#include "contracts/economy/IShopService.h"
#include "contracts/remoteconfig/IRemoteConfigService.h"
#include "contracts/remoteconfig/Keys.h"

namespace Tolva::Economy {

ShopCurrencyMigration::ShopCurrencyMigration(IShopService& shopService,
                                             const RemoteConfig::IRemoteConfigService& remoteConfig,
                                             const Core::IPreferences& preferences,
                                             Core::IPrefsPersistence& persistence)
    : MigrationBase(persistence, "shop_currency"), shopService(shopService), remoteConfig(remoteConfig),
      preferences(preferences) {}

void ShopCurrencyMigration::Migration() {
    // Without the record this throws, so the migration is not marked as done with nothing paid.
    const double reward = remoteConfig.GetValue(RemoteConfig::Keys::ShopData).value().levelCompleteReward;
    // One payment covers the levels together: a total of 20 at a reward of 10 adds 200 coins.
    shopService.AddBalance(preferences.TotalLevelIndex() * reward, BalanceReasons::MIGRATION);
}

} // namespace Tolva::Economy
