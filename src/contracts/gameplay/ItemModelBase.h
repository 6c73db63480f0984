#pragma once

#include "contracts/gameplay/BoardRecords.h"

#include <memory>
#include <vector>

namespace Tolva::Gameplay {

/// One ring of the live board. It passes from column to column and keeps its address for as long as its level lives.
class ItemModelBase {
public:
    explicit ItemModelBase(const Item& item) : colorId(item.colorId) {}
    virtual ~ItemModelBase() = default;

    virtual int ColorId() const { return colorId; }
    virtual Item State() const { return {colorId}; }

private:
    int colorId;
};

/// Rings together with their ownership: a column's stack, or a run on its way between two columns.
using ItemModels = std::vector<std::unique_ptr<ItemModelBase>>;

} // namespace Tolva::Gameplay
