/*
 * Keeps the flags for hover, press, focus and interactability, derives one state from them and
 * moves the face to match. The callbacks that set a flag go through Change, which starts a
 * transition only when the flag really flips.
 */
#include "engine/ui/input/Button.h"

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Tolva::Engine {
namespace {

/// In canvas units.
float FaceOffset(SelectionState state) {
    switch (state) {
    case SelectionState::Highlighted:
        return 3;
    case SelectionState::Pressed:
        return -9;
    default:
        return 0;
    }
}

} // namespace

void Selectable::SetInteractable(bool value) {
    Change(interactable, value);
}

void Selectable::SetTransition(Transition value) {
    transition = value;
    DoStateTransition(State());
}

SelectionState Selectable::State() const {
    // The order is the precedence: a control both hovered and pressed is Pressed, and falls back
    // to Highlighted on release.
    if (!interactable) {
        return SelectionState::Disabled;
    }
    if (isPressed) {
        return SelectionState::Pressed;
    }
    if (isHovered) {
        return SelectionState::Highlighted;
    }
    return isSelected ? SelectionState::Selected : SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state) {
    if (face != nullptr) {
        face->SetAnchoredPosition({0, transition == Transition::Animation ? FaceOffset(state) : 0});
    }
}

void Selectable::OnEnable() {
    GetWorld().Enabled<Selectable>().Add(*this);
    DoStateTransition(State());
}

void Selectable::OnDisable() {
    GetWorld().Enabled<Selectable>().Remove(*this);
    // Cleared without a transition; OnEnable runs one, which brings the face back in line.
    isHovered = isPressed = isSelected = false;
}

void Selectable::OnHover(bool isOver) {
    Change(isHovered, isOver);
}

void Selectable::OnPress(glm::vec2) {
    Change(isPressed, true);
}

void Selectable::OnRelease() {
    Change(isPressed, false);
}

void Selectable::OnFocus(bool hasFocus) {
    Change(isSelected, hasFocus);
}

void Selectable::Change(bool& flag, bool value) {
    // The flag has its new value before State reads it.
    if (std::exchange(flag, value) != value) {
        DoStateTransition(State());
    }
}

} // namespace Tolva::Engine
