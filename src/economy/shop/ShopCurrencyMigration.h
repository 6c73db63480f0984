#pragma once

#include "core/migrations/MigrationBase.h"

namespace Tolva::Core {
class IPreferences;
}

namespace Tolva::RemoteConfig {
class IRemoteConfigService;
}

namespace Tolva::Economy {

class IShopService;

/// Pays, once, the level reward for every level that was passed before coins existed.
/// It lives with the "ui" scene, so it is not among the migrations that start-up runs, and nothing else runs it.
class ShopCurrencyMigration final : public Core::MigrationBase {
public:
    ShopCurrencyMigration(IShopService& shopService, const RemoteConfig::IRemoteConfigService& remoteConfig,
                          const Core::IPreferences& preferences, Core::IPrefsPersistence& persistence);

private:
    void Migration() override;

    IShopService& shopService;
    const RemoteConfig::IRemoteConfigService& remoteConfig;
    const Core::IPreferences& preferences;
};

} // namespace Tolva::Economy
