#pragma once

#include "engine/render/Drawable.h"

#include <memory>

namespace Tolva::Engine {

class Sprite;

/// Shows a sprite in the world, in its object's XY plane.
class SpriteRenderer final : public Drawable {
public:
    struct Look {
        std::shared_ptr<const Sprite> sprite{};
        /// In the object's units.
        glm::vec2 size{1};
        /// The point of the sprite that lies at the object's origin: (0, 0) is its bottom left, (1, 1) its top right.
        glm::vec2 pivot{0.5f};
        Color color{1, 1, 1, 1};
        std::shared_ptr<const Material> material{};
        /// As in `DrawQueue::ListEntry`.
        int sortingOrder = 0;
        bool isDepthTested = true;
    };

    explicit SpriteRenderer(Look look) : look(std::move(look)) {}

    void SetSprite(std::shared_ptr<const Sprite> sprite) { look.sprite = std::move(sprite); }

    void Submit(DrawQueue& queue, const Camera& camera) override;

private:
    Look look;
    DrawList list;
};

} // namespace Tolva::Engine
