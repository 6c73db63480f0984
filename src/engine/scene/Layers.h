#pragma once

#include <cstdint>

namespace Tolva::Engine {

/// Sorts objects for cameras and ray casts. Beyond these two, `World::LayerNamed` hands them out.
enum class Layer : std::uint8_t { Default, Ui };

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

constexpr LayerMask MaskOf(Layer layer) {
    return LayerMask{1} << static_cast<unsigned>(layer);
}

} // namespace Tolva::Engine
