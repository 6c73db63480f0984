#pragma once

#include "contracts/economy/IInventoryService.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Tolva::Core {
class IPreferences;
class IPrefsPersistence;
class IStorageService;
} // namespace Tolva::Core

namespace Tolva::Economy {

/// The stored record. It may name items that the catalogue no longer has; they stay owned in case they return.
struct InventoryData {
    std::map<std::string, std::string, std::less<>> selectedItems; ///< Category name to item id.
    std::vector<std::string> availableItems;                       ///< Owned ids, in the order of adding.
};

/// The inventory, kept as one JSON text in the preferences. An unreadable text gives the fresh-install record.
class BasicInventoryService final : public IInventoryService {
public:
    /// `unlockedByDefaultIds` are owned on a fresh install; they are not merged into a stored record.
    BasicInventoryService(Core::IPreferences& preferences, Core::IPrefsPersistence& persistence,
                          const Core::IStorageService& storage, std::vector<std::string> unlockedByDefaultIds);

    const ItemEvent& ItemAdded() const override { return itemAdded; }
    const ItemEvent& ItemRemoved() const override { return itemRemoved; }
    const ItemEvent& ItemSelected() const override { return itemSelected; }

    void Configure() override;
    bool Contains(const Core::StorageItem& item) const override;
    bool TryAdd(const Core::StorageItem& item) override;
    bool TryRemove(const Core::StorageItem& item) override;
    std::vector<Core::StorageItem> GetItemsByCategory(Core::StorageCategory category,
                                                      const ItemPredicate& predicate) const override;
    bool IsSelected(const Core::StorageItem& item) const override;
    std::optional<Core::StorageItem> GetSelected(Core::StorageCategory category) override;
    bool TrySelect(const Core::StorageItem& item) override;

private:
    std::optional<Core::StorageItem> SelectDefault(Core::StorageCategory category);
    void SelectInternal(const Core::StorageItem& item);
    void SaveData();

    Core::IPreferences& preferences;
    Core::IPrefsPersistence& persistence;
    const Core::IStorageService& storage;
    std::vector<std::string> unlockedByDefaultIds;
    InventoryData inventory;
    ItemEvent itemAdded;
    ItemEvent itemRemoved;
    ItemEvent itemSelected;
};

} // namespace Tolva::Economy
