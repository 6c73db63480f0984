#pragma once

#include "contracts/core/StorageItem.h"
#include "engine/runtime/Event.h"

#include <functional>
#include <optional>
#include <vector>

namespace Tolva::Economy {

using ItemEvent = Engine::Event<const Core::StorageItem&>;

/// Which catalogue items the player owns, and which one is selected in each category. Every change is stored at once.
class IInventoryService {
public:
    using ItemPredicate = std::function<bool(const Core::StorageItem&)>;

    virtual ~IInventoryService() = default;

    virtual const ItemEvent& ItemAdded() const = 0;
    virtual const ItemEvent& ItemRemoved() const = 0;
    /// Raised when a category's selection changes, also from inside a `GetSelected` that falls back to the default.
    virtual const ItemEvent& ItemSelected() const = 0;

    /// Loads the stored record. Called once at start-up, after the catalogue's `Configure`.
    virtual void Configure() = 0;

    virtual bool Contains(const Core::StorageItem& item) const = 0;

    /// Does not look for an existing entry: test `Contains` first.
    virtual bool TryAdd(const Core::StorageItem& item) = 0;

    /// Removes one entry. A selected item that is no longer owned gives way to its category's default.
    virtual bool TryRemove(const Core::StorageItem& item) = 0;

    /// The owned items of the category that satisfy the predicate; none without a predicate.
    virtual std::vector<Core::StorageItem> GetItemsByCategory(Core::StorageCategory category,
                                                              const ItemPredicate& predicate) const = 0;

    virtual bool IsSelected(const Core::StorageItem& item) const = 0;

    /// Selects the category's default first when nothing that the catalogue knows is selected.
    /// Empty only when the catalogue has no such category.
    virtual std::optional<Core::StorageItem> GetSelected(Core::StorageCategory category) = 0;

    /// False for an item that is not owned. Selecting the selected item succeeds and raises nothing.
    virtual bool TrySelect(const Core::StorageItem& item) = 0;
};

} // namespace Tolva::Economy
