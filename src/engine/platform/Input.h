#pragma once

#include "engine/runtime/Math.h"

#include <span>
#include <string>
#include <vector>

namespace Tolva::Engine {

/// The mouse's left button or a finger, at a screen point.
struct PointerEvent {
    enum class Kind {
        Down,
        Move, ///< The mouse also moves while it is up.
        Up,
        Cancel ///< The press is over and must not count, as when the app is left.
    };

    static constexpr int MOUSE = -1;

    Kind kind;
    glm::vec2 position;
    int pointerId = MOUSE; ///< Fingers count from 0.
};

enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End };

/// Typed UTF-8 text or, when `text` is empty, an editing key.
struct TypingEvent {
    std::string text;
    Key key = Key::Enter;
};

/// What the player did since the last frame, in order. A quick tap's Down and Up may share a frame.
class Input {
public:
    std::span<const PointerEvent> PointerEvents() const { return pointerEvents; }
    std::span<const TypingEvent> TypingEvents() const { return typingEvents; }
    /// Notches turned this frame; y is positive away from the player.
    glm::vec2 Wheel() const { return wheel; }
    /// Where a pointer was last seen.
    glm::vec2 PointerPosition() const { return pointerPosition; }

    /// On while a text field takes typing: a device shows its on-screen keyboard.
    bool IsKeyboardVisible() const { return keyboardVisible; }
    void SetKeyboardVisible(bool visible) { keyboardVisible = visible; }

    // Called by the platform layer and the driver, between frames.
    void Push(PointerEvent event);
    void Push(TypingEvent event) { typingEvents.push_back(std::move(event)); }
    void TurnWheel(glm::vec2 notches) { wheel += notches; }
    /// Cancels every press that is under way.
    void CancelPresses();

    /// Called when a frame ends.
    void Clear();

private:
    std::vector<PointerEvent> pointerEvents;
    std::vector<TypingEvent> typingEvents;
    std::vector<int> pressedPointers;
    glm::vec2 wheel{0.0f};
    glm::vec2 pointerPosition{0.0f};
    bool keyboardVisible = false;
};

} // namespace Tolva::Engine
