#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/input/Button.h"

#include <utility>

namespace Tolva::Engine {
class Text;
}

namespace Tolva::Screens {

/// Looks on or off as it is told; a tap does not flip it.
class UIToggleButton final : public Engine::Button {
public:
    UIToggleButton(Engine::Image& targetImage, Engine::SpriteRef onSprite)
        : targetImage(targetImage), onSprite(std::move(onSprite)) {}

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

private:
    void DoStateTransition(Engine::SelectionState state) override;

    Engine::Image& targetImage;
    Engine::SpriteRef onSprite;
    bool isOn = true;
};

/// A line of the settings: an icon, a title and a switch, which all fade when it is off.
class UIToggleContainer final : public Engine::Component {
public:
    struct Parts {
        Engine::Image& iconImage;
        UIToggleButton& toggleButton;
        Engine::Text& titleText;
        Engine::SpriteRef iconSpriteOff;
        Engine::Color colorOn;
        Engine::Color colorOff;
    };

    explicit UIToggleContainer(Parts parts) : parts(std::move(parts)) {}

    void SetOn(bool value);
    UIToggleButton& ToggleButton() const { return parts.toggleButton; }

private:
    Parts parts;
};

/// Shows another sprite in an image while it is on.
class UISpriteOverrider final : public Engine::Component {
public:
    UISpriteOverrider(Engine::Image& targetImage, Engine::SpriteRef overrideSprite)
        : targetImage(targetImage), overrideSprite(std::move(overrideSprite)) {}

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

private:
    void Awake() override { SetIsOn(isOn); }

    Engine::Image& targetImage;
    Engine::SpriteRef overrideSprite;
    bool isOn = true;
};

} // namespace Tolva::Screens
