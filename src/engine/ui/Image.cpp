/*
 * Paints sprites and textures as rectangles through a Painter. An Image fills plainly, in nine
 * slices or as one piece, and for a sprite first fetches a texture made for the pixel size at
 * hand, which it keeps until that size or the sprite changes. A RawImage crops its texture through
 * the texture coordinates instead.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Painter.h"

#include <algorithm>
#include <array>

namespace Tolva::Engine {

void Image::Paint(Painter& painter, const Rect& rect) {
    const SpriteRef& shown = ShownSprite();
    if (!shown) {
        painter.SetTexture(nullptr);
        painter.FillRect(rect, GetColor());
    } else if (shown->Border() != glm::vec4(0)) {
        PaintSliced(painter, rect);
    } else {
        const glm::vec2 ratio = rect.size / shown->Size();
        // A sprite of 100x50 in a rectangle of 200x200 has the ratios 2 and 4, so it is shown at
        // 200x100.
        const glm::vec2 size = preservesAspect ? shown->Size() * std::min(ratio.x, ratio.y) : rect.size;
        UseTexture(painter, size);
        painter.FillRect({rect.Center() - size * 0.5f, size}, GetColor());
    }
}

void Image::PaintSliced(Painter& painter, const Rect& rect) {
    const glm::vec2 natural = ShownSprite()->Size();
    const glm::vec4 border = ShownSprite()->Border();
    const glm::vec2 low(border.x, border.y);
    const glm::vec2 high(border.z, border.w);

    // The corners shrink together when the rectangle is too small for them.
    const glm::vec2 room = rect.size / (low + high);
    const bool sidesOnly = low.y + high.y == 0;
    // With sides only, the height sets the scale, which may exceed 1; otherwise it stops at 1. The
    // width limits both: borders of 20 and 20 in a width of 30 give 0.75.
    const float scale = std::min(room.x, sidesOnly ? rect.size.y / natural.y : std::min(room.y, 1.0f));
    UseTexture(painter, natural * scale);

    const std::array edges{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    // The same lines as fractions of the sprite: a border of 10 in a width of 40 cuts at 0.25.
    const std::array cuts{glm::vec2(0), low / natural, 1.0f - high / natural, glm::vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell =
                Rect::FromCorners({edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y});
            // The rows start at rect.Min(), while the second coordinate runs the other way, hence
            // the 1 minus.
            painter.FillRect(cell, GetColor(),
                             {{cuts[column].x, 1 - cuts[row + 1].y}, {cuts[column + 1].x, 1 - cuts[row].y}});
        }
    }
}

void Image::UseTexture(Painter& painter, glm::vec2 units) {
    const glm::vec2 pixels = glm::max(glm::round(units * painter.PixelsPerUnit()), 1.0f);
    // A sprite that is gone locks to null, which never equals the shown one, so its texture is not
    // reused.
    if (pixels != texturePixels || textureSource.lock() != ShownSprite()) {
        texture = ShownSprite()->TextureFor(pixels);
        textureSource = ShownSprite();
        texturePixels = pixels;
    }
    painter.SetTexture(texture);
}

void RawImage::Paint(Painter& painter, const Rect& rect) {
    if (texture) {
        const glm::vec2 scale = glm::max(rect.size, 1.0f) / glm::vec2(texture->Size());
        // The larger scale becomes 1: a texture of 200x100 in a square shows 0.25 to 0.75 of its
        // width and its full height.
        const glm::vec2 shown = scale / std::max(scale.x, scale.y);
        painter.SetTexture(texture);
        painter.FillRect(rect, GetColor(), {0.5f - shown / 2.0f, 0.5f + shown / 2.0f});
    }
}

} // namespace Tolva::Engine
