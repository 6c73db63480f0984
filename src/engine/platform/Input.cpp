#include "engine/platform/Input.h"

namespace Tolva::Engine {

void Input::Push(PointerEvent event) {
    if (event.kind != PointerEvent::Kind::Move) {
        std::erase(pressedPointers, event.pointerId);
    }
    if (event.kind == PointerEvent::Kind::Down) {
        pressedPointers.push_back(event.pointerId);
    }
    pointerPosition = event.position;
    pointerEvents.push_back(event);
}

void Input::CancelPresses() {
    while (!pressedPointers.empty()) {
        Push(PointerEvent{PointerEvent::Kind::Cancel, pointerPosition, pressedPointers.back()});
    }
}

void Input::Clear() {
    pointerEvents.clear();
    typingEvents.clear();
    wheel = glm::vec2(0.0f);
}

} // namespace Tolva::Engine
