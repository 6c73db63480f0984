/*
 * Keeps the owned item ids and one selected id for each category in memory, and writes the whole
 * record to the preferences as one JSON text when it changes. Configure has to run before the
 * other methods, since the constructor loads nothing. Items are matched by id against the owned
 * list, while their details come from the storage service. When a category has no usable
 * selection, its default from the storage service is selected, saved and announced like any other
 * choice.
 */
#include "economy/inventory/BasicInventoryService.h"

#include "contracts/core/IPreferences.h"
#include "contracts/core/IPrefsPersistence.h"
#include "contracts/core/IStorageService.h"
#include "contracts/core/PreferenceKeys.h"
#include "core/logging/DevLog.h"
#include "economy/DamagedText.h"
#include "engine/runtime/Json.h"

#include <algorithm>
#include <utility>

namespace Tolva::Economy {
namespace {

constexpr const char* SELECTED_ITEMS = "SelectedItems";
constexpr const char* AVAILABLE_ITEMS = "AvailableItems";

InventoryData ParseInventory(std::string_view text) {
    const Engine::Json json = Engine::ParseJson(text);
    InventoryData data;
    // The owned list is required: `at` throws when the key is absent, and Configure then keeps its
    // defaults.
    json.at(AVAILABLE_ITEMS).get_to(data.availableItems);
    // Missing selections are made again on demand, so they are no reason to give up what is owned.
    if (const auto selected = json.find(SELECTED_ITEMS); selected != json.end() && !selected->is_null()) {
        selected->get_to(data.selectedItems);
    }
    return data;
}

} // namespace

BasicInventoryService::BasicInventoryService(Core::IPreferences& preferences, Core::IPrefsPersistence& persistence,
                                             const Core::IStorageService& storage,
                                             std::vector<std::string> unlockedByDefaultIds)
    : preferences(preferences), persistence(persistence), storage(storage),
      unlockedByDefaultIds(std::move(unlockedByDefaultIds)) {}

void BasicInventoryService::Configure() {
    // The defaults go in before anything is read, so an empty text and a failed parse both leave
    // them in place. ParseInventory returns a whole record or throws, so a bad text cannot leave
    // half of one here.
    inventory = {.selectedItems = {}, .availableItems = unlockedByDefaultIds};
    const std::string text = preferences.InventoryJson();
    if (text.empty()) {
        return;
    }
    try {
        inventory = ParseInventory(text);
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
        // The copy has to be made now, because the next SaveData writes the record built from the
        // defaults over the unreadable text.
        KeepDamagedText(persistence, Core::PreferenceKeys::INVENTORY_JSON_KEY);
    }
}

bool BasicInventoryService::Contains(const Core::StorageItem& item) const {
    return std::ranges::find(inventory.availableItems, item.id) != inventory.availableItems.end();
}

bool BasicInventoryService::TryAdd(const Core::StorageItem& item) {
    // No existing entry is looked for, so an id added twice is listed twice.
    inventory.availableItems.push_back(item.id);
    SaveData();
    itemAdded.Raise(item);
    return true;
}

bool BasicInventoryService::TryRemove(const Core::StorageItem& item) {
    auto& owned = inventory.availableItems;
    if (const auto found = std::ranges::find(owned, item.id); found != owned.end()) {
        // Only the first entry goes. An id that was listed twice is still owned afterwards.
        owned.erase(found);
    }
    itemRemoved.Raise(item);
    // Ownership is asked again after the erasure, because a second entry may keep the item owned,
    // and then its selection stands.
    if (IsSelected(item) && !Contains(item)) {
        SelectDefault(item.category);
    }
    // Selecting a default has already saved, but a removal that leaves the selection alone is
    // stored only by this call.
    SaveData();
    return true;
}

std::vector<Core::StorageItem> BasicInventoryService::GetItemsByCategory(Core::StorageCategory category,
                                                                         const ItemPredicate& predicate) const {
    std::vector<Core::StorageItem> items;
    for (const Core::StorageItem& item : storage.GetItems(category)) {
        // An unset predicate lets nothing through, so the result is then empty. The items keep the
        // order in which the storage service lists them.
        if (Contains(item) && predicate && predicate(item)) {
            items.push_back(item);
        }
    }
    return items;
}

bool BasicInventoryService::IsSelected(const Core::StorageItem& item) const {
    const auto selected = inventory.selectedItems.find(ToString(item.category));
    return selected != inventory.selectedItems.end() && selected->second == item.id;
}

// This is not const because asking can change the record: a category without a usable selection
// gets its default, which is saved and raises the selection event.
std::optional<Core::StorageItem> BasicInventoryService::GetSelected(Core::StorageCategory category) {
    try {
        const auto selected = inventory.selectedItems.find(ToString(category));
        if (selected != inventory.selectedItems.end()) {
            // A stored id that the storage service cannot find falls through to the default, which
            // then replaces it in the record.
            if (auto item = storage.GetItem(category, selected->second)) {
                return item;
            }
        }
        return SelectDefault(category);
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
        return std::nullopt;
    }
}

bool BasicInventoryService::TrySelect(const Core::StorageItem& item) {
    if (!Contains(item)) {
        Core::DevLog::Error("Item " + item.id + " not unlocked");
        return false;
    }
    // Choosing the current item again succeeds without a save or an event.
    if (!IsSelected(item)) {
        SelectInternal(item);
    }
    return true;
}

// When the category has no default, this returns nothing and leaves the recorded selection as it
// was.
std::optional<Core::StorageItem> BasicInventoryService::SelectDefault(Core::StorageCategory category) {
    auto item = storage.GetDefaultFrom(category);
    if (item) {
        SelectInternal(*item);
    }
    return item;
}

void BasicInventoryService::SelectInternal(const Core::StorageItem& item) {
    // A category has a single entry, so the new id replaces the old one. It is saved before the
    // event is raised.
    inventory.selectedItems[std::string(ToString(item.category))] = item.id;
    SaveData();
    itemSelected.Raise(item);
}

void BasicInventoryService::SaveData() {
    Engine::Json json;
    json[SELECTED_ITEMS] = inventory.selectedItems;
    json[AVAILABLE_ITEMS] = inventory.availableItems;
    const std::string text = Engine::ToText(json);
    preferences.SetInventoryJson(text);
    Core::DevLog::Debug("[Inventory] Save: " + text);
}

} // namespace Tolva::Economy
