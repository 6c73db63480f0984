/*
 * Finds which texture, and where in it, a draw list shows at a point by walking the quads in
 * drawing order, and reads the colour of that texel. The result points at the texture without
 * owning it, so the texture must outlive it.
 */
#include "support/DrawnLast.h"

#include "engine/render/Texture.h"

namespace Tolva::Tests {

std::optional<Drawn> DrawnLast(const Engine::DrawList& list, glm::vec2 point) {
    const auto vertices = list.Vertices();
    std::optional<Drawn> last;
    for (const Engine::DrawList::Batch& batch : list.Batches()) {
        // A quad has six indices but four vertices, and the vertices are taken to lie in quad
        // order: firstIndex 12 with indexCount 6 covers vertices 8 to 11.
        for (std::size_t quad = batch.firstIndex / 6 * 4; quad < (batch.firstIndex + batch.indexCount) / 6 * 4;
             quad += 4) {
            // The first and third corners are opposite.
            const Engine::DrawVertex& from = vertices[quad];
            const Engine::DrawVertex& to = vertices[quad + 2];
            const Engine::Rect box =
                Engine::Rect::FromCorners(glm::min(glm::vec2(from.position), glm::vec2(to.position)),
                                          glm::max(glm::vec2(from.position), glm::vec2(to.position)));
            bool isOpaque = true;
            for (std::size_t corner = quad; corner < quad + 4; ++corner) {
                // Looks at the vertex colours alone; the alpha of the texture plays no part.
                isOpaque = isOpaque && vertices[corner].color.a == 255;
            }
            if (!isOpaque || !box.Contains(point)) {
                continue;
            }
            const glm::vec2 span = glm::vec2(to.position - from.position);
            // The share of the way from the first corner to the third also holds for a mirrored
            // quad: from x 30 to x 10, the point 25 gives -5 / -20 = 0.25. A side of no length
            // gives 0 instead of a division by zero.
            const glm::vec2 along = glm::vec2(span.x == 0 ? 0 : (point.x - from.position.x) / span.x,
                                              span.y == 0 ? 0 : (point.y - from.position.y) / span.y);
            // Overwrites an earlier hit, because a later quad is drawn over it.
            last = Drawn{batch.state.texture.get(), glm::mix(from.uv, to.uv, along), box};
        }
    }
    return last;
}

Engine::Color32 ColourOf(const Drawn& drawn) {
    const glm::ivec2 size = drawn.texture->Size();
    // A uv of 1 would land one texel past the edge: with a width of 4 it gives 4, which is clamped
    // to 3.
    const glm::ivec2 texel = glm::clamp(glm::ivec2(drawn.uv * glm::vec2(size)), glm::ivec2(0), size - 1);
    return drawn.texture->Pixels().At(texel.x, texel.y);
}

} // namespace Tolva::Tests
