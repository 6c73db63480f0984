#pragma once

#include "contracts/core/StorageItem.h"
#include "engine/runtime/Event.h"

namespace Tolva::Economy {

/// The item, and the number of ads now watched for it.
using UnlockProgressEvent = Engine::Event<const Core::StorageItem&, int>;

/// Counts the rewarded ads watched for each item, and hands the item over when its count is reached.
class IUnlockItemProgressService {
public:
    virtual ~IUnlockItemProgressService() = default;

    /// Raised before the item that the count completes is added to the inventory.
    virtual const UnlockProgressEvent& UnlockProgressIncreased() const = 0;

    /// Loads the stored counts again.
    virtual void Configure() = 0;

    /// Whether the count has reached the item's amount; it says nothing of the inventory.
    virtual bool IsUnlocked(const Core::StorageItem& item) const = 0;
    virtual int GetUnlockProgress(const Core::StorageItem& item) const = 0;

    /// False, with nothing changed, when the count was already reached or the item has no id.
    virtual bool TryAddUnlockProgress(const Core::StorageItem& item, int progress) = 0;
};

} // namespace Tolva::Economy
