#pragma once

#include "contracts/core/IStorageService.h"
#include "core/catalogue/StorageDataProviders.h"
#include "core/catalogue/StorageDictionary.h"

#include <utility>
#include <vector>

namespace Tolva::Core {

/// The catalogue, assembled from its providers in their order. An id that two providers list is held twice.
class BasicStorageService final : public IStorageService {
public:
    /// The providers must outlive the service. Put the default one first: a category's first item is its default.
    explicit BasicStorageService(std::vector<const IStorageDataProvider*> providers)
        : providers(std::move(providers)) {}

    const Engine::Event<>& ItemsChanged() const override { return itemsChanged; }
    void Configure() override;
    std::vector<StorageItem> GetAllItems() const override { return items.AllItems(); }
    std::span<const StorageItem> GetItems(StorageCategory category) const override { return items.At(category); }
    std::optional<StorageItem> GetItem(std::string_view id) const override;
    std::optional<StorageItem> GetItem(StorageCategory category, std::string_view id) const override;
    std::optional<StorageItem> GetDefaultFrom(StorageCategory category) const override;

private:
    std::vector<const IStorageDataProvider*> providers;
    StorageDictionary items;
    Engine::Event<> itemsChanged;
};

} // namespace Tolva::Core
