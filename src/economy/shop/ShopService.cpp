/*
 * Carries out the shop's rules on top of the gold currency, the inventory and the rewarded unlock
 * services. TryUnlockItem picks a path by the item's unlock type: coins are taken and the item
 * added in one commit, an unfinished rewarded item goes to its handler, and the rest is simply
 * added. Balance changes pass through RaiseBalanceChanged, which needs the balance from before the
 * change.
 */
#include "economy/shop/ShopService.h"

#include "contracts/core/IPrefsPersistence.h"
#include "contracts/core/IStorageService.h"
#include "contracts/economy/ICurrency.h"
#include "core/logging/DevLog.h"
#include "economy/shop/UnlockByRewardedHandler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tolva::Economy {

using Core::ItemUnlockType;
using Core::StorageItem;

ShopService::ShopService(ICurrency& goldCurrency, const Core::IStorageService& storageService,
                         IInventoryService& inventoryService, IUnlockItemProgressService& unlockItemProgressService,
                         UnlockByRewardedHandler& unlockByRewardedHandler, Core::IPrefsPersistence& persistence)
    : goldCurrency(goldCurrency), storageService(storageService), inventoryService(inventoryService),
      unlockItemProgressService(unlockItemProgressService), unlockByRewardedHandler(unlockByRewardedHandler),
      persistence(persistence) {}

double ShopService::GoldBalance() const {
    return goldCurrency.Amount();
}

const UnlockProgressEvent& ShopService::UnlockProgressIncreased() const {
    return unlockItemProgressService.UnlockProgressIncreased();
}

void ShopService::AddBalance(double amount, std::string_view reason) {
    const double previous = GoldBalance();
    goldCurrency.Add(amount);
    RaiseBalanceChanged(previous, reason);
}

bool ShopService::IsItemUnlocked(const StorageItem& item) const {
    return inventoryService.Contains(item);
}

bool ShopService::IsUnlockable(const StorageItem& item) const {
    return Core::IsKnown(item.content.unlockType);
}

// For a rewarded item this is the count kept by the progress service. For a coin item it is 1 when
// owned and 0 when not, and a default item gives 1. An unknown type throws before the switch.
int ShopService::GetUnlockProgress(const StorageItem& item) const {
    RequireUnlockable(item);
    switch (item.content.unlockType) {
    case ItemUnlockType::UnlockByRewarded:
        return unlockItemProgressService.GetUnlockProgress(item);
    case ItemUnlockType::BuyInShop:
        return IsItemUnlocked(item) ? 1 : 0;
    case ItemUnlockType::UnlockedByDefault:
        break;
    }
    return 1; // Every type is named above, so that the compiler asks for a new one here.
}

// An owned item returns at once, without onSuccess or an event, even if its unlock type is
// unknown; an item not owned with such a type throws.
ShopPurchaseResult ShopService::TryUnlockItem(const StorageItem& item, std::function<void()> onSuccess) {
    if (IsItemUnlocked(item)) {
        return ShopPurchaseResult::AlreadyUnlocked;
    }
    RequireUnlockable(item);
    switch (item.content.unlockType) {
    case ItemUnlockType::BuyInShop:
        if (!TryPurchaseItem(item)) {
            Core::DevLog::Warn("Not enough money");
            return ShopPurchaseResult::NotEnoughCurrency;
        }
        break;
    case ItemUnlockType::UnlockByRewarded:
        if (!unlockItemProgressService.IsUnlocked(item)) {
            // The handler takes over the callback and the result. This return skips the callback
            // and the event below, so neither is raised here for this path.
            return unlockByRewardedHandler.TryUnlockItem(item, std::move(onSuccess));
        }
        [[fallthrough]]; // Its count is met (the catalogue may have lowered it), so nothing more is owed.
    case ItemUnlockType::UnlockedByDefault:
        inventoryService.TryAdd(item);
        break;
    }
    // Calling an empty std::function throws, so a caller may pass none. The item is already in the
    // inventory when the callback runs, and the event follows it.
    if (onSuccess) {
        onSuccess();
    }
    itemUnlocked.Raise(item);
    return ShopPurchaseResult::Success;
}

bool ShopService::IsItemSelected(const StorageItem& item) const {
    return inventoryService.IsSelected(item);
}

// Any refusal by the inventory is reported as WrongProductType, and then no event is raised.
ShopPurchaseResult ShopService::TrySelectItem(const StorageItem& item, std::string_view placement) {
    if (!inventoryService.TrySelect(item)) {
        return ShopPurchaseResult::WrongProductType;
    }
    itemSelected.Raise(item, placement);
    return ShopPurchaseResult::Success;
}

// Looks only at what is left to sell for coins, whatever the balance is.
bool ShopService::HasAnyAvailableToPurchaseItems() const {
    return std::ranges::any_of(storageService.GetAllItems(),
                               [this](const StorageItem& item) { return IsForSale(item); });
}

bool ShopService::CanPurchaseAnyItem() const {
    return std::ranges::any_of(storageService.GetAllItems(), [this](const StorageItem& item) {
        return IsForSale(item) && item.content.amount < GoldBalance();
    });
}

// Adds the missing items for free, whatever their unlock type, and raises no ItemUnlocked.
void ShopService::UnlockAllItems() {
    for (const StorageItem& item : storageService.GetAllItems()) {
        if (!IsItemUnlocked(item)) {
            inventoryService.TryAdd(item);
        }
    }
}

// Payment and item share one commit, so the store cannot end up with only one of them. If the
// coins cannot be taken, nothing is added and the result is false.
bool ShopService::TryPurchaseItem(const StorageItem& item) {
    bool isBought = false;
    persistence.InOneCommit([&] {
        isBought = TrySubtractBalance(item.content.amount, BalanceReasons::ITEM_PURCHASE);
        if (isBought) {
            inventoryService.TryAdd(item);
        }
    });
    return isBought;
}

bool ShopService::TrySubtractBalance(double amount, std::string_view reason) {
    const double previous = GoldBalance();
    if (!goldCurrency.TrySubtract(amount)) {
        return false;
    }
    RaiseBalanceChanged(previous, reason);
    return true;
}

// Call it after the change, with the balance from before. A purchase for 200 out of 300 reports a
// balance of 100 and a change of -200.
void ShopService::RaiseBalanceChanged(double previous, std::string_view reason) {
    // Guarded, so that a listener's fault cannot come between a payment and its item.
    balanceChanged.RaiseGuarded({GoldBalance(), GoldBalance() - previous, std::string(reason)});
}

// Serves the two queries over the catalogue; TryUnlockItem does not consult it, so the category
// None is left out of those answers only.
bool ShopService::IsForSale(const StorageItem& item) const {
    return item.category != Core::StorageCategory::None && item.content.unlockType == ItemUnlockType::BuyInShop &&
           !IsItemUnlocked(item);
}

void ShopService::RequireUnlockable(const StorageItem& item) const {
    if (!IsUnlockable(item)) {
        throw std::out_of_range("Unknown unlock type of " + item.id);
    }
}

} // namespace Tolva::Economy
