#pragma once

#include "contracts/economy/IShopService.h"
#include "engine/runtime/Lifetime.h"

#include <functional>

namespace Tolva::Ads {
class IAdsPresenter;
}

namespace Tolva::Economy {

/// Shows one rewarded ad towards an item, and counts it when it has been watched.
class UnlockByRewardedHandler {
public:
    UnlockByRewardedHandler(IUnlockItemProgressService& unlockItemProgressService, Ads::IAdsPresenter& adsPresenter)
        : unlockItemProgressService(unlockItemProgressService), adsPresenter(adsPresenter) {}

    /// CallProvider, or AlreadyUnlocked when the count is met. `onSuccess` runs after the ad that completes the count.
    ShopPurchaseResult TryUnlockItem(const Core::StorageItem& item, std::function<void()> onSuccess);

private:
    IUnlockItemProgressService& unlockItemProgressService;
    Ads::IAdsPresenter& adsPresenter;
    Engine::Lifetime lifetime;
};

} // namespace Tolva::Economy
