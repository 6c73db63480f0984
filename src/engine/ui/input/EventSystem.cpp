/*
 * Turns the input of a frame into calls on interface handlers, and answers what lies under a
 * screen point. ProcessInput passes pointer events to Process, which follows one press at a time
 * from BeginPress through ContinuePress to EndPress. Raycast finds the object in front, and
 * HandlerOf climbs from it to the handler that should react. Handlers are remembered through
 * handles, which are checked again before use because a callback may have destroyed or disabled
 * them.
 */
#include "engine/ui/input/EventSystem.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/layout/LayoutSystem.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Tolva::Engine {
namespace {

// Multiplied by the screen's density, so the finger travels equally far on any screen: 6 pixels at
// 100 dots per inch.
constexpr float DRAG_THRESHOLD_INCHES = 0.06f;

bool Covers(const SceneObject& object, const Rect& localArea, glm::vec2 screenPoint) {
    const std::optional<glm::vec2> local = object.Get<RectTransform>().ScreenToLocal(screenPoint);
    return local && localArea.Contains(*local);
}

bool Covers(const SceneObject& object, glm::vec2 screenPoint) {
    return Covers(object, object.Get<RectTransform>().LocalRect(), screenPoint);
}

// Goes against the painting order, last child first and the object itself after its children, so
// that the hit is what lies on top.
SceneObject* FindHit(SceneObject& object, glm::vec2 point) {
    if (!object.IsActiveInHierarchy()) {
        return nullptr;
    }
    if (const auto* group = object.Find<CanvasGroup>();
        group && group->IsEnabled() && (!group->BlocksRaycasts() || group->IsHidden())) {
        return nullptr;
    }
    if (const auto* mask = object.Find<Mask>(); mask && mask->IsEnabled() && !Covers(object, point)) {
        return nullptr;
    }
    for (SceneObject* child : object.Children() | std::views::reverse) {
        if (SceneObject* hit = FindHit(*child, point)) {
            return hit;
        }
    }
    if (const auto* handler = object.Find<PointerHandler>(); handler && handler->IsEnabled()) {
        // A handler's target area decides alone: a miss is not made good by a graphic on the same
        // object.
        return Covers(object, handler->TargetRect(), point) ? &object : nullptr;
    }
    const auto* graphic = object.Find<Graphic>();
    return graphic && graphic->IsEnabled() && graphic->IsRaycastTarget() && Covers(object, point) ? &object : nullptr;
}

Handle<PointerHandler> HandleOf(PointerHandler* handler) {
    return handler != nullptr ? Handle<PointerHandler>(*handler) : Handle<PointerHandler>();
}

/// The handler, as long as it may still act.
PointerHandler* Working(const Handle<PointerHandler>& handler) {
    return handler && handler->IsActiveAndEnabled() && handler->IsInteractable() ? handler.Get() : nullptr;
}

} // namespace

EventSystem::EventSystem(World& world)
    : world(world), inputPhase(world.GetRuntime().On(Phase::Input).Subscribe([this] { ProcessInput(); })) {}

SceneObject* EventSystem::Raycast(glm::vec2 screenPoint) const {
    world.System<LayoutSystem>().Flush();
    const auto enabled = world.Enabled<Canvas>().All();
    std::vector<const Canvas*> canvases(enabled.begin(), enabled.end());
    // False sorts before true, so screen canvases end up behind world ones in the list, and the
    // reversed walk tries them first, highest sorting order leading.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        return std::pair(canvas->Mode() == RenderMode::Screen, canvas->SortingOrder());
    });
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (SceneObject* hit = FindHit(canvas->Object(), screenPoint)) {
            return hit;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi(glm::vec2 screenPoint) const {
    // A press taken earlier in the frame still counts, even if its handler has since closed what
    // lay under it.
    return std::ranges::find(takenPresses, screenPoint) != takenPresses.end() || Raycast(screenPoint) != nullptr;
}

std::vector<EventSystem::TapTarget> EventSystem::TappableButtons() const {
    world.System<LayoutSystem>().Flush();
    const Rect screen{{0, 0}, world.GetScreen().Size()};
    std::vector<TapTarget> targets;
    for (const Selectable* control : world.Enabled<Selectable>().All()) {
        const RectTransform& rect = RectTransform::Of(*control);
        const glm::vec2 point = rect.LocalToScreen(rect.LocalRect().Center());
        if (screen.Contains(point) && HandlerOf(Raycast(point)) == control) {
            targets.push_back({control->Object().Name(), point});
        }
    }
    return targets;
}

void EventSystem::ProcessInput() {
    takenPresses.clear();
    const Input& input = world.GetInput();
    // By index: a handler that leaves the app cancels the presses, which adds events.
    for (std::size_t i = 0; i < input.PointerEvents().size(); ++i) {
        // Copied, because events added during the call may move the stored ones.
        const PointerEvent event = input.PointerEvents()[i];
        Guarded([&] { Process(event); });
    }
    if (input.Wheel() != glm::vec2(0)) {
        if (PointerHandler* handler = HandlerOf(Raycast(input.PointerPosition()), true)) {
            Guarded([&] { handler->OnWheel(input.Wheel()); });
        }
    }
    for (const TypingEvent& event : input.TypingEvents()) {
        // Looked up again for each event, since the one before may have moved the focus or
        // disabled the handler.
        if (PointerHandler* handler = Working(focused)) {
            Guarded([&] { handler->OnTyping(event); });
        }
    }
}

void EventSystem::Process(const PointerEvent& event) {
    const bool isFollowed = press && press->pointerId == event.pointerId;
    switch (event.kind) {
    case PointerEvent::Kind::Down:
        if (isFollowed) {
            EndPress(std::nullopt);
        }
        BeginPress(event);
        break;
    case PointerEvent::Kind::Move:
        if (isFollowed) {
            ContinuePress(event.position);
        } else if (!press && event.pointerId == PointerEvent::MOUSE) {
            Hover(HandlerOf(Raycast(event.position)));
        }
        break;
    case PointerEvent::Kind::Up:
        if (isFollowed) {
            // The release may lie beyond the last move, so it is first given the chance to become
            // a drag, which rules out a click.
            ContinuePress(event.position);
            EndPress(event.position);
        }
        break;
    case PointerEvent::Kind::Cancel:
        if (isFollowed) {
            EndPress(std::nullopt);
        }
        break;
    }
}

void EventSystem::BeginPress(const PointerEvent& event) {
    const SceneObject* hit = Raycast(event.position);
    // Noted before the return below, so that a second finger on the interface counts as taken even
    // though it is not followed.
    if (hit != nullptr) {
        takenPresses.push_back(event.position);
    }
    if (press) {
        return;
    }
    PointerHandler* handler = HandlerOf(hit);
    Hover(nullptr);
    Focus(handler);
    if (hit == nullptr) {
        return;
    }
    // The two can differ: on a button in a scrolling list, the button is pressed and the list is
    // draggable. Both may be empty when a plain graphic is hit.
    press = Press{event.pointerId, event.position, HandleOf(handler), HandleOf(HandlerOf(hit, true))};
    if (handler != nullptr) {
        handler->OnPress(event.position);
    }
}

void EventSystem::ContinuePress(glm::vec2 point) {
    PointerHandler* draggable = Working(press->draggable);
    if (draggable == nullptr) {
        return;
    }
    if (!press->isDragging && glm::distance(point, press->start) > DRAG_THRESHOLD_INCHES * world.GetScreen().Dpi()) {
        press->isDragging = true;
        // Emptying the handle makes the press a drag for good: EndPress will send neither a second
        // release nor a click.
        if (PointerHandler* pressed = std::exchange(press->pressed, {}).Get()) {
            pressed->OnRelease();
        }
        draggable->OnBeginDrag(press->start);
    }
    if (press->isDragging) {
        draggable->OnDrag(point);
    }
}

void EventSystem::EndPress(std::optional<glm::vec2> point) {
    // Needs a press in progress, which the callers check. It is cleared before the callbacks, so
    // they already find the system without one.
    const Press ended = *std::exchange(press, std::nullopt);
    if (ended.isDragging && ended.draggable) {
        ended.draggable->OnEndDrag();
    }
    if (ended.pressed) {
        ended.pressed->OnRelease();
    }
    // The handle is tested again because OnRelease may have destroyed its handler. A cancelled
    // press has no point and so no click, nor does one released over another control.
    if (point && ended.pressed && HandlerOf(Raycast(*point)) == ended.pressed.Get()) {
        ended.pressed->OnClick(*point);
    }
}

void EventSystem::Hover(PointerHandler* handler) {
    if (hovered.Get() == handler) {
        return;
    }
    if (PointerHandler* left = std::exchange(hovered, HandleOf(handler)).Get()) {
        left->OnHover(false);
    }
    if (handler != nullptr) {
        handler->OnHover(true);
    }
}

void EventSystem::Focus(PointerHandler* handler) {
    // Pressing the focused handler again sends it no loss of focus, only another OnFocus(true).
    if (PointerHandler* left = std::exchange(focused, HandleOf(handler)).Get(); left != nullptr && left != handler) {
        left->OnFocus(false);
    }
    if (handler != nullptr) {
        handler->OnFocus(true);
    }
}

PointerHandler* EventSystem::HandlerOf(const SceneObject* hit, bool forDrags) {
    for (const SceneObject* object = hit; object != nullptr; object = object->Parent()) {
        auto* handler = object->Find<PointerHandler>();
        if (handler != nullptr && handler->IsEnabled() && (!forDrags || handler->TakesDrags())) {
            // The nearest enabled handler settles it: one that is not interactable swallows the
            // input and does not pass it on to a parent.
            return handler->IsInteractable() ? handler : nullptr;
        }
    }
    return nullptr;
}

} // namespace Tolva::Engine
