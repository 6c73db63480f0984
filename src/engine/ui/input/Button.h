#pragma once

#include "engine/runtime/Event.h"
#include "engine/ui/input/PointerHandler.h"

namespace Tolva::Engine {

class RectTransform;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

enum class Transition {
    None,
    /// The face lifts a little under the mouse and sinks when pressed.
    Animation,
};

/// A control that looks its state.
class Selectable : public PointerHandler {
public:
    /// Its own switch also makes its state Disabled; a canvas group only makes it deaf. Kit::SetAvailable fades it too.
    bool IsInteractable() const override { return interactable && PointerHandler::IsInteractable(); }
    void SetInteractable(bool value);
    void SetTransition(Transition value);
    SelectionState State() const;

protected:
    /// `face` is the part that moves, at rest at anchored position (0, 0); null for none.
    explicit Selectable(RectTransform* face) : face(face) {}

    /// Runs whenever the state may have changed, and when the control is enabled.
    virtual void DoStateTransition(SelectionState state);

    void OnEnable() override;
    void OnDisable() override;
    void OnHover(bool isOver) override;
    void OnPress(glm::vec2 point) override;
    void OnRelease() override;
    void OnFocus(bool hasFocus) override;

private:
    void Change(bool& flag, bool value);

    RectTransform* face;
    Transition transition = Transition::Animation;
    bool interactable = true;
    bool isHovered = false;
    bool isPressed = false;
    bool isSelected = false;
};

class Button : public Selectable {
public:
    explicit Button(RectTransform* face = nullptr) : Selectable(face) {}

    const Event<>& Clicked() const { return clicked; }

protected:
    void OnClick(glm::vec2) override { clicked.Raise(); }

private:
    Event<> clicked;
};

} // namespace Tolva::Engine
