#pragma once

#include "contracts/economy/IUnlockItemProgressService.h"

#include <map>
#include <string>

namespace Tolva::Core {
class IPreferences;
class IPrefsPersistence;
} // namespace Tolva::Core

namespace Tolva::Economy {

class IInventoryService;

/// The stored record.
struct UnlockItemProgressData {
    std::map<std::string, int> progressItems; ///< Item id to the ads watched for it.

    /// False for an empty id.
    bool TryAdd(const std::string& itemId, int progress);
};

/// The counts, kept as one JSON text in the preferences. An unreadable text gives no progress at all.
class UnlockItemProgressService final : public IUnlockItemProgressService {
public:
    UnlockItemProgressService(Core::IPreferences& preferences, Core::IPrefsPersistence& persistence,
                              IInventoryService& inventoryService);

    const UnlockProgressEvent& UnlockProgressIncreased() const override { return unlockProgressIncreased; }
    void Configure() override { LoadData(); }
    bool IsUnlocked(const Core::StorageItem& item) const override;
    int GetUnlockProgress(const Core::StorageItem& item) const override;
    bool TryAddUnlockProgress(const Core::StorageItem& item, int progress) override;

private:
    void LoadData();
    void SaveData();

    Core::IPreferences& preferences;
    Core::IPrefsPersistence& persistence;
    IInventoryService& inventoryService;
    UnlockItemProgressData progressData;
    UnlockProgressEvent unlockProgressIncreased;
};

} // namespace Tolva::Economy
