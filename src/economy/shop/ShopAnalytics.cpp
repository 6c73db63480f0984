/*
 * Forwards the shop's selection and unlock events to analytics. The constructor subscribes one
 * handler to each event, and each handler adds the level index as it stands when the event
 * arrives.
 */
#include "economy/shop/ShopAnalytics.h"

#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/gameplay/ILevelsController.h"
#include "core/catalogue/StorageItemAnalyticsExtensions.h"

#include <functional>

namespace Tolva::Economy {

namespace Events = Analytics::AnalyticsTrackerExtension;
using Core::StorageItemAnalyticsExtensions::GetAnalyticsItemType;

ShopAnalytics::ShopAnalytics(Analytics::IAnalyticsTracker& analyticsTracker,
                             const Gameplay::ILevelsController& levelsController, const IShopService& shopService)
    : analyticsTracker(analyticsTracker), levelsController(levelsController) {
    // Both bound handlers hold this object's address, so it must stay in place while the
    // subscriptions last.
    subscriptions += shopService.ItemSelected().Subscribe(std::bind_front(&ShopAnalytics::TrackItemApply, this));
    subscriptions +=
        shopService.ItemUnlocked().Subscribe(std::bind_front(&ShopAnalytics::TrackRandomItemPurchase, this));
}

void ShopAnalytics::TrackItemApply(const Core::StorageItem& item, std::string_view placement) {
    if (item.category != Core::StorageCategory::Stick) {
        Events::TrackItemApply(analyticsTracker, levelsController.LevelIndex(), GetAnalyticsItemType(item), placement,
                               item.id);
    }
}

// Runs on each ItemUnlocked event and does not look at how the item was obtained.
// ShopService::UnlockAllItems raises no such event, so its items are not reported here.
void ShopAnalytics::TrackRandomItemPurchase(const Core::StorageItem& item) {
    if (item.category != Core::StorageCategory::Stick) {
        Events::TrackShopContentAchieve(analyticsTracker, levelsController.LevelIndex(), GetAnalyticsItemType(item),
                                        item.id);
    }
}

} // namespace Tolva::Economy
