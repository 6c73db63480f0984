#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/input/Button.h"

#include <utility>

namespace Tolva::Engine {

/// A switch that flips itself when tapped, before it raises `Clicked`. Its image shows `onSprite` while it is on.
class Toggle final : public Button {
public:
    Toggle(Image& image, SpriteRef onSprite) : image(image), onSprite(std::move(onSprite)) {}

    bool IsOn() const { return image.OverrideSprite() != nullptr; }
    void SetOn(bool value) { image.SetOverrideSprite(value ? onSprite : nullptr); }

private:
    void OnClick(glm::vec2 point) override {
        SetOn(!IsOn());
        Button::OnClick(point);
    }

    Image& image;
    SpriteRef onSprite;
};

} // namespace Tolva::Engine
