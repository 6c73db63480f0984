#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace Tolva::Gameplay {

class ItemViewBase;

/// The rings that have left one column and not yet been taken by another. It is empty between moves.
class IItemTransferService {
public:
    virtual ~IItemTransferService() = default;

    virtual std::span<ItemViewBase* const> Items() const = 0;
    virtual int Count() const = 0;
    /// Null when there is none.
    virtual ItemViewBase* First() const = 0;
    virtual void Add(ItemViewBase& item) = 0;
    virtual void Remove(ItemViewBase& item) = 0;
};

class ItemTransferService final : public IItemTransferService {
public:
    std::span<ItemViewBase* const> Items() const override { return items; }
    int Count() const override { return static_cast<int>(items.size()); }
    ItemViewBase* First() const override { return items.empty() ? nullptr : items.front(); }
    void Add(ItemViewBase& item) override { items.push_back(&item); }

    void Remove(ItemViewBase& item) override {
        if (const auto found = std::ranges::find(items, &item); found != items.end()) {
            items.erase(found);
        }
    }

private:
    std::vector<ItemViewBase*> items;
};

} // namespace Tolva::Gameplay
