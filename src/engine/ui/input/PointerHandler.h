#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Tolva::Engine {

struct TypingEvent;

/// A component that pointers reach while it is enabled. Its object's rectangle takes taps, drawn or not, and so do the
/// raycast targets under it. Points are screen pixels.
class PointerHandler : public Component {
public:
    /// Widens the area that takes taps to at least this many canvas units each way.
    void SetSmallestTarget(float units) { smallestTarget = units; }
    /// In the object's space.
    Rect TargetRect() const;
    /// False under a canvas group that is not interactable.
    virtual bool IsInteractable() const;

protected:
    friend class EventSystem;

    virtual void OnHover(bool /*isOver*/) {}
    /// Every press is followed by a release, unless the handler is destroyed first.
    virtual void OnPress(glm::vec2 /*point*/) {}
    virtual void OnRelease() {}
    /// After the release of a press that ended on this handler and did not become a drag.
    virtual void OnClick(glm::vec2 /*point*/) {}

    /// A drag and the wheel go to the nearest handler above the pointer that takes them, past any that does not.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(glm::vec2 /*start*/) {}
    virtual void OnDrag(glm::vec2 /*point*/) {}
    virtual void OnEndDrag() {}
    virtual void OnWheel(glm::vec2 /*notches*/) {}

    /// A handler has the focus from a press on it until a press elsewhere, and gets what is typed meanwhile.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnTyping(const TypingEvent& /*event*/) {}

private:
    float smallestTarget = 0;
};

/// Reports where its rectangle was tapped, as a label with links needs.
class ClickArea final : public PointerHandler {
public:
    const Event<glm::vec2>& Clicked() const { return clicked; }

private:
    void OnClick(glm::vec2 point) override { clicked.Raise(point); }

    Event<glm::vec2> clicked;
};

} // namespace Tolva::Engine
