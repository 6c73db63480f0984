#pragma once

#include "engine/render/DrawList.h"
#include "engine/runtime/Math.h"

#include <optional>

namespace Tolva::Tests {

/// What an opaque, axis-aligned quad of a list shows at a point: the texture, and where in it.
struct Drawn {
    const Engine::Texture* texture = nullptr;
    glm::vec2 uv{0};
    /// The quad's corners, in the list's pixels.
    Engine::Rect quad;
};

/// The last opaque quad of `list` over `point`, or nothing where only blended quads or none cover it.
std::optional<Drawn> DrawnLast(const Engine::DrawList& list, glm::vec2 point);

/// The texel that `drawn` shows.
Engine::Color32 ColourOf(const Drawn& drawn);

} // namespace Tolva::Tests
