#pragma once

#include "contracts/core/StorageItem.h"
#include "engine/runtime/Event.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Tolva::Core {

/// The catalogue: every skin that the game knows, and how each is unlocked. Empty until `Configure`.
/// Every look-up by category throws `std::out_of_range` when the category has no items.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    /// Raised at the end of `Configure`.
    virtual const Engine::Event<>& ItemsChanged() const = 0;

    /// Assembles the catalogue from its data providers.
    virtual void Configure() = 0;

    /// Category by category, in the order in which the categories first appeared.
    virtual std::vector<StorageItem> GetAllItems() const = 0;

    /// Valid until the next `Configure`.
    virtual std::span<const StorageItem> GetItems(StorageCategory category) const = 0;

    /// The first item with this id; ids are meant to be unique, but nothing enforces it.
    virtual std::optional<StorageItem> GetItem(std::string_view id) const = 0;
    virtual std::optional<StorageItem> GetItem(StorageCategory category, std::string_view id) const = 0;

    /// The category's first item, which is its built-in default.
    virtual std::optional<StorageItem> GetDefaultFrom(StorageCategory category) const = 0;
};

} // namespace Tolva::Core
