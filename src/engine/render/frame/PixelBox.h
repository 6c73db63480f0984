#pragma once

#include "engine/runtime/Math.h"

namespace Tolva::Engine {

/// Pixels of a target, counted from its top left; `max` lies just outside.
struct PixelBox {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    glm::ivec2 Size() const { return max - min; }
    PixelBox Within(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Touches(const PixelBox& other) const { return !Within(other).IsEmpty(); }

    void Include(const PixelBox& other) {
        if (IsEmpty()) {
            *this = other;
        } else if (!other.IsEmpty()) {
            *this = {glm::min(min, other.min), glm::max(max, other.max)};
        }
    }

    bool operator==(const PixelBox&) const = default;
};

} // namespace Tolva::Engine
