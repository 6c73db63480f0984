#pragma once

#include "engine/runtime/Random.h"

#include <iterator>
#include <utility>

namespace Tolva::Core::IListExtensions {

/// Shuffles a vector, an array or a span in place, with a new generator for each call.
template <typename List>
void Shuffle(List&& list, Engine::SeedSource& seeds) {
    Engine::Random random = seeds.NewRandom();
    const auto items = std::begin(list);
    for (auto n = static_cast<int>(std::size(list)); n > 1; --n) {
        std::swap(items[n - 1], items[random.Range(0, n)]);
    }
}

} // namespace Tolva::Core::IListExtensions
