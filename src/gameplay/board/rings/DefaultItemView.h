#pragma once

#include "gameplay/board/rings/ItemViewBase.h"

namespace Tolva::Gameplay {

class DefaultItemViewFactory;

/// A ring that always shows its colour.
class DefaultItemView final : public ItemViewBase {
public:
    using Factory = DefaultItemViewFactory;

    DefaultItemView(const Parts& parts, const Tunables& tunables) : ItemViewBase(parts, tunables) {}
};

} // namespace Tolva::Gameplay
