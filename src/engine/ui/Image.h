#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <utility>

namespace Tolva::Engine {

class Sprite;
class Texture;

using SpriteRef = std::shared_ptr<const Sprite>;

/// Shows a sprite tinted by its colour, or the plain colour when it has none.
///
/// A sprite with a border is nine-sliced. When only its sides have one, it scales with the image's height and
/// stretches in width alone, as a pill or a button should.
class Image final : public Graphic {
public:
    explicit Image(SpriteRef sprite = nullptr, Color color = {}) : Graphic(color), sprite(std::move(sprite)) {}

    const SpriteRef& GetSprite() const { return sprite; }
    void SetSprite(SpriteRef value) { sprite = std::move(value); }
    /// Shown in place of the sprite until it is cleared with null.
    void SetOverrideSprite(SpriteRef value) { overrideSprite = std::move(value); }
    const SpriteRef& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    /// Centres an unsliced sprite in the rectangle rather than stretch it.
    void SetPreserveAspect(bool value) { preservesAspect = value; }

    void Paint(Painter& painter, const Rect& rect) override;

private:
    void PaintSliced(Painter& painter, const Rect& rect);
    void UseTexture(Painter& painter, glm::vec2 units);

    SpriteRef sprite;
    SpriteRef overrideSprite;
    bool preservesAspect = false;

    // Held here, because a sprite that many images share keeps only a few of its sizes.
    std::shared_ptr<const Texture> texture;
    std::weak_ptr<const Sprite> textureSource;
    glm::vec2 texturePixels{0};
};

/// Shows a texture as it is, such as the one that a camera draws into; nothing while it has none.
/// A texture of another aspect is cropped around its middle.
class RawImage final : public Graphic {
public:
    void SetTexture(std::shared_ptr<const Texture> value) { texture = std::move(value); }

    void Paint(Painter& painter, const Rect& rect) override;

private:
    std::shared_ptr<const Texture> texture;
};

} // namespace Tolva::Engine
