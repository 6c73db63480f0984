#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Tolva::Economy {

/// For an icon that comes in two shapes: at its start it gives the image the one that suits this object's rectangle.
class UISpriteAspectSwitcher final : public Engine::Component {
public:
    UISpriteAspectSwitcher(Engine::Image& target, Engine::SpriteRef squareSprite, Engine::SpriteRef customSprite)
        : target(target), squareSprite(std::move(squareSprite)), customSprite(std::move(customSprite)) {}

private:
    void Start() override {
        const glm::vec2 size = Engine::RectTransform::Of(*this).Size();
        target.SetSprite(size.x == size.y ? squareSprite : customSprite);
    }

    Engine::Image& target;
    Engine::SpriteRef squareSprite;
    Engine::SpriteRef customSprite;
};

} // namespace Tolva::Economy
