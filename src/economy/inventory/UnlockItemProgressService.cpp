/*
 * Counts progress towards an item and hands the item to the inventory once the count reaches the
 * amount in its content. The counts are loaded at construction and again by Configure, and are
 * written back as JSON after each accepted addition. Whether an item is unlocked is worked out
 * from its count on each call, without asking the inventory.
 */
#include "economy/inventory/UnlockItemProgressService.h"

#include "contracts/core/IPreferences.h"
#include "contracts/core/IPrefsPersistence.h"
#include "contracts/core/PreferenceKeys.h"
#include "contracts/economy/IInventoryService.h"
#include "core/logging/DevLog.h"
#include "economy/DamagedText.h"
#include "engine/runtime/Json.h"

#include <stdexcept>

namespace Tolva::Economy {
namespace {

constexpr const char* PROGRESS_ITEMS = "ProgressItems";

UnlockItemProgressData ParseProgress(std::string_view text) {
    const Engine::Json json = Engine::ParseJson(text);
    UnlockItemProgressData data;
    for (const auto& [id, value] : json.at(PROGRESS_ITEMS).get_ref<const Engine::Json::object_t&>()) {
        const int count = Engine::ToInt(value);
        if (count < 0) {
            // One negative count rejects the whole record, as the counts already read are in a
            // local that is dropped with the exception.
            throw std::out_of_range("The stored unlock progress of " + id + " is negative");
        }
        data.progressItems[id] = count;
    }
    return data;
}

} // namespace

bool UnlockItemProgressData::TryAdd(const std::string& itemId, int progress) {
    if (itemId.empty()) {
        Core::DevLog::Error("ItemId can not be null or empty");
        return false;
    }
    // An id without an entry starts from 0, because operator[] creates it.
    progressItems[itemId] += progress;
    return true;
}

UnlockItemProgressService::UnlockItemProgressService(Core::IPreferences& preferences,
                                                     Core::IPrefsPersistence& persistence,
                                                     IInventoryService& inventoryService)
    : preferences(preferences), persistence(persistence), inventoryService(inventoryService) {
    LoadData();
}

bool UnlockItemProgressService::IsUnlocked(const Core::StorageItem& item) const {
    // Reaching the amount exactly is enough: 3 of 3 is unlocked. An item with an amount of 0 is
    // unlocked without any entry.
    return GetUnlockProgress(item) >= item.content.amount;
}

int UnlockItemProgressService::GetUnlockProgress(const Core::StorageItem& item) const {
    const auto found = progressData.progressItems.find(item.id);
    return found != progressData.progressItems.end() ? found->second : 0;
}

bool UnlockItemProgressService::TryAddUnlockProgress(const Core::StorageItem& item, int progress) {
    // The unlock check comes first, so a finished item gains no more progress and is not handed to
    // the inventory again. With an amount of 3 and a count of 2, adding 1 unlocks the item, and
    // the next call returns false.
    if (IsUnlocked(item) || !progressData.TryAdd(item.id, progress)) {
        return false;
    }
    // The event is raised before the inventory receives the item and before the count is saved.
    unlockProgressIncreased.Raise(item, GetUnlockProgress(item));
    if (IsUnlocked(item)) {
        inventoryService.TryAdd(item);
    }
    SaveData();
    return true;
}

void UnlockItemProgressService::LoadData() {
    // Configure can load a second time, and counts from the first load must not survive an empty
    // or unreadable text.
    progressData = {};
    const std::string text = preferences.UnlockItemProgressJson();
    if (text.empty()) {
        return;
    }
    try {
        progressData = ParseProgress(text);
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
        KeepDamagedText(persistence, Core::PreferenceKeys::UNLOCK_ITEM_PROGRESS_JSON_KEY);
    }
}

void UnlockItemProgressService::SaveData() {
    Engine::Json json;
    json[PROGRESS_ITEMS] = progressData.progressItems;
    const std::string text = Engine::ToText(json);
    preferences.SetUnlockItemProgressJson(text);
    Core::DevLog::Debug("[UnlockItemProgress] Save: " + text);
}

} // namespace Tolva::Economy
