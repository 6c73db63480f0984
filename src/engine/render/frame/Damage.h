#pragma once

#include "engine/render/frame/PixelBox.h"

#include <cstdint>
#include <span>

namespace Tolva::Engine {

/// One thing in a picture: a digest of everything that decides its pixels, and where they can be.
struct Footprint {
    std::uint64_t digest = 0;
    PixelBox box;
};

/// A box around every pixel that can differ between two pictures, each given in the order in which it is drawn.
PixelBox FindDamage(std::span<const Footprint> before, std::span<const Footprint> after);

} // namespace Tolva::Engine
