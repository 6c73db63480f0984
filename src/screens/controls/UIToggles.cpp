/*
 * Shows on and off states by overriding sprites and, for a settings line, by tinting its icon and
 * title as well.
 */
#include "screens/controls/UIToggles.h"

#include "engine/ui/text/Text.h"

namespace Tolva::Screens {

void UIToggleButton::SetIsOn(bool value) {
    isOn = value;
    // Runs a transition so that the sprite follows the new value at once.
    DoStateTransition(Engine::SelectionState::Normal);
}

void UIToggleButton::DoStateTransition(Engine::SelectionState state) {
    targetImage.SetOverrideSprite(isOn ? onSprite : nullptr);
    Button::DoStateTransition(state);
}

void UIToggleContainer::SetOn(bool value) {
    const Engine::Color color = value ? parts.colorOn : parts.colorOff;
    parts.toggleButton.SetIsOn(value);
    // The other way round from the switch: here the override stands for off.
    parts.iconImage.SetOverrideSprite(value ? nullptr : parts.iconSpriteOff);
    parts.iconImage.SetColor(color);
    parts.titleText.SetColor(color);
}

void UISpriteOverrider::SetIsOn(bool value) {
    isOn = value;
    targetImage.SetOverrideSprite(isOn ? overrideSprite : nullptr);
}

} // namespace Tolva::Screens
