/*
 * Declares the shop's central service, through which callers read the balance, unlock and select
 * items, and listen for changes. Balance, selection and unlock events are raised by the service
 * itself, while unlock progress comes from the progress service. The private methods split a
 * purchase into steps, so that each change of balance is announced in the same way.
 */
#pragma once

#include "contracts/economy/IShopService.h"

namespace Tolva::Core {
// Forward declarations are enough, because the class holds only references to these types.
class IPrefsPersistence;
class IStorageService;
} // namespace Tolva::Core

namespace Tolva::Economy {

class ICurrency;
class UnlockByRewardedHandler;

/// Sells the catalogue's items for coins or for ads. A purchase's coins and item reach the store in one commit.
class ShopService final : public IShopService {
public:
    // The service keeps references to its six collaborators and owns none of them, so they must
    // outlive it.
    ShopService(ICurrency& goldCurrency, const Core::IStorageService& storageService,
                IInventoryService& inventoryService, IUnlockItemProgressService& unlockItemProgressService,
                UnlockByRewardedHandler& unlockByRewardedHandler, Core::IPrefsPersistence& persistence);

    double GoldBalance() const override;
    const Engine::Event<const BalanceChangedEventArgs&>& BalanceChanged() const override { return balanceChanged; }
    const ItemSelectedEvent& ItemSelected() const override { return itemSelected; }
    const ItemEvent& ItemUnlocked() const override { return itemUnlocked; }
    // Hands out the progress service's own event, so a subscriber here is in fact subscribed
    // there.
    const UnlockProgressEvent& UnlockProgressIncreased() const override;

    void Configure() override {}
    void AddBalance(double amount, std::string_view reason) override;
    bool IsItemUnlocked(const Core::StorageItem& item) const override;
    bool IsUnlockable(const Core::StorageItem& item) const override;
    int GetUnlockProgress(const Core::StorageItem& item) const override;
    // Success means the item was unlocked by this call; an item owned before gives
    // AlreadyUnlocked. For rewarded items the result may come from the handler.
    ShopPurchaseResult TryUnlockItem(const Core::StorageItem& item, std::function<void()> onSuccess) override;
    bool IsItemSelected(const Core::StorageItem& item) const override;
    ShopPurchaseResult TrySelectItem(const Core::StorageItem& item, std::string_view placement) override;
    bool HasAnyAvailableToPurchaseItems() const override;
    bool CanPurchaseAnyItem() const override;
    void UnlockAllItems() override;

private:
    bool TryPurchaseItem(const Core::StorageItem& item);
    bool TrySubtractBalance(double amount, std::string_view reason);
    void RaiseBalanceChanged(double previous, std::string_view reason);
    bool IsForSale(const Core::StorageItem& item) const;
    // Throws std::out_of_range for an unlock type that IsUnlockable does not accept.
    void RequireUnlockable(const Core::StorageItem& item) const;

    ICurrency& goldCurrency;
    const Core::IStorageService& storageService;
    IInventoryService& inventoryService;
    IUnlockItemProgressService& unlockItemProgressService;
    UnlockByRewardedHandler& unlockByRewardedHandler;
    Core::IPrefsPersistence& persistence;
    Engine::Event<const BalanceChangedEventArgs&> balanceChanged;
    ItemSelectedEvent itemSelected;
    ItemEvent itemUnlocked;
};

} // namespace Tolva::Economy
