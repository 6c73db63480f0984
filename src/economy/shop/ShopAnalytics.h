#pragma once

#include "contracts/economy/IShopService.h"

namespace Tolva::Analytics {
class IAnalyticsTracker;
}

namespace Tolva::Gameplay {
class ILevelsController;
}

namespace Tolva::Economy {

/// Reports the skins that the player applies and buys. Sticks have no word in analytics and are left out.
class ShopAnalytics {
public:
    ShopAnalytics(Analytics::IAnalyticsTracker& analyticsTracker, const Gameplay::ILevelsController& levelsController,
                  const IShopService& shopService);

private:
    void TrackItemApply(const Core::StorageItem& item, std::string_view placement);
    void TrackRandomItemPurchase(const Core::StorageItem& item);

    Analytics::IAnalyticsTracker& analyticsTracker;
    const Gameplay::ILevelsController& levelsController;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Economy
