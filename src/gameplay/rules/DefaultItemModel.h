#pragma once

#include "contracts/gameplay/ItemModelBase.h"

namespace Tolva::Gameplay {

/// The ring that every kind of column holds. Whether it is hidden is its column's business.
class DefaultItemModel final : public ItemModelBase {
public:
    using ItemModelBase::ItemModelBase;
};

} // namespace Tolva::Gameplay
