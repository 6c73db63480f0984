#pragma once

#include "contracts/core/StorageItem.h"
#include "contracts/economy/IInventoryService.h"
#include "contracts/economy/IUnlockItemProgressService.h"
#include "engine/runtime/Event.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tolva::Economy {

enum class ShopPurchaseResult {
    Success = 0,
    NotEnoughCurrency = 1,
    AlreadyUnlocked = 2,
    AllItemsPurchased = 3,
    WrongProductType = 4,
    CallProvider = 5, ///< The unlock goes on through a rewarded ad.
};

constexpr std::string_view ToString(ShopPurchaseResult result) {
    switch (result) {
    case ShopPurchaseResult::Success:
        return "Success";
    case ShopPurchaseResult::NotEnoughCurrency:
        return "NotEnoughCurrency";
    case ShopPurchaseResult::AlreadyUnlocked:
        return "AlreadyUnlocked";
    case ShopPurchaseResult::AllItemsPurchased:
        return "AllItemsPurchased";
    case ShopPurchaseResult::WrongProductType:
        return "WrongProductType";
    case ShopPurchaseResult::CallProvider:
        return "CallProvider";
    }
    return "Unknown";
}

/// Why the coins changed.
namespace BalanceReasons {
inline constexpr std::string_view LEVEL_FINISH = "level_finish";
inline constexpr std::string_view EXTRA_COINS = "extra_coins";
inline constexpr std::string_view FREE_COINS = "free_coins";
inline constexpr std::string_view MIGRATION = "migration";
inline constexpr std::string_view SERVICE_MENU = "service_menu";
inline constexpr std::string_view ITEM_PURCHASE = "random_item_purchase";
} // namespace BalanceReasons

struct BalanceChangedEventArgs {
    double balance = 0; ///< After the change.
    double amount = 0;  ///< Positive when coins were added, negative when spent.
    std::string reason;
};

/// The one way in for everything that changes the player's coins or what they own.
class IShopService {
public:
    /// The item, and the placement at which the player chose it.
    using ItemSelectedEvent = Engine::Event<const Core::StorageItem&, std::string_view>;

    virtual ~IShopService() = default;

    virtual double GoldBalance() const = 0;

    virtual const Engine::Event<const BalanceChangedEventArgs&>& BalanceChanged() const = 0;
    virtual const ItemSelectedEvent& ItemSelected() const = 0;
    /// Raised when `TryUnlockItem` answers Success, after its callback. An unlock by ads does not raise it.
    virtual const ItemEvent& ItemUnlocked() const = 0;
    virtual const UnlockProgressEvent& UnlockProgressIncreased() const = 0;

    virtual void Configure() = 0;

    /// Stores the new balance at once. A negative amount throws `std::invalid_argument`.
    virtual void AddBalance(double amount, std::string_view reason) = 0;

    virtual bool IsItemUnlocked(const Core::StorageItem& item) const = 0;

    /// Whether this version knows a way to unlock the item. A remote catalogue may name another, and such an item can
    /// only stay locked: `GetUnlockProgress` and `TryUnlockItem` throw `std::out_of_range` for it.
    virtual bool IsUnlockable(const Core::StorageItem& item) const = 0;

    /// The ads watched for an item unlocked by ads; for any other, 1 when it is free or owned, else 0.
    virtual int GetUnlockProgress(const Core::StorageItem& item) const = 0;

    /// Buys the item, or starts a rewarded ad for it, or grants it when nothing is owed for it (a free item, or one
    /// whose count of ads is met). `onSuccess` (which may be empty) runs once the item is owned: inside this call for
    /// Success, after the ad that completes the count for CallProvider.
    virtual ShopPurchaseResult TryUnlockItem(const Core::StorageItem& item, std::function<void()> onSuccess) = 0;

    virtual bool IsItemSelected(const Core::StorageItem& item) const = 0;

    /// Success for an owned item, WrongProductType for any other.
    virtual ShopPurchaseResult TrySelectItem(const Core::StorageItem& item, std::string_view placement) = 0;

    /// Whether anything is still for sale for coins.
    virtual bool HasAnyAvailableToPurchaseItems() const = 0;

    /// Whether anything for sale costs strictly less than the balance.
    virtual bool CanPurchaseAnyItem() const = 0;

    /// Adds everything to the inventory, and raises no event of the shop.
    virtual void UnlockAllItems() = 0;
};

} // namespace Tolva::Economy
