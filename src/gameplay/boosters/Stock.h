#pragma once

#include "engine/runtime/Saturating.h"

#include <algorithm>

namespace Tolva::Gameplay {

/// A booster's stock after a gift. It stops at what its button can show.
constexpr int StockAfterAdding(int stock, int count) {
    constexpr int MAX_STOCK = 99;
    return std::min(Engine::SaturatingAdd(stock, count), MAX_STOCK);
}

} // namespace Tolva::Gameplay
