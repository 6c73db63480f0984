/*
 * Answers at once and leaves the counting to a callback: the progress service decides whether an
 * ad is needed, and one step is added only after an ad that succeeded.
 */
#include "economy/shop/UnlockByRewardedHandler.h"

#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/IAdsPresenter.h"

#include <utility>

namespace Tolva::Economy {

ShopPurchaseResult UnlockByRewardedHandler::TryUnlockItem(const Core::StorageItem& item,
                                                          std::function<void()> onSuccess) {
    if (unlockItemProgressService.IsUnlocked(item)) {
        return ShopPurchaseResult::AlreadyUnlocked;
    }
    // The item and `onSuccess` are captured by value, because the ad may end after this call has
    // returned and the caller's reference is gone.
    auto onAdEnded = [this, item, onSuccess = std::move(onSuccess)](const Ads::AdCallbackResult& result) {
        if (!result.success) {
            return;
        }
        unlockItemProgressService.TryAddUnlockProgress(item, 1);
        // Asked again after the step: an item that needs three ads gets `onSuccess` after the
        // third, not before.
        if (unlockItemProgressService.IsUnlocked(item) && onSuccess) {
            onSuccess();
        }
    };
    adsPresenter.LoadAndShowRewardedAd(Ads::AdPlacements::SHOP_CONTENT_TAP_PLACEMENT,
                                       lifetime.Guard(std::move(onAdEnded)));
    return ShopPurchaseResult::CallProvider;
}

} // namespace Tolva::Economy
