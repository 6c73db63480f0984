#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace Tolva::Engine {

class PointerHandler;
class SceneObject;
class World;
struct PointerEvent;

/// Hands each frame's pointer, wheel and typing events to the controls of the enabled canvases, before any update.
/// It follows one press at a time: a second finger cannot press a second button. Get it by `World::System`.
class EventSystem {
public:
    struct TapTarget {
        std::string name;
        glm::vec2 point;
    };

    explicit EventSystem(World& world);

    /// The topmost interface object that takes a tap at a screen point, or null.
    SceneObject* Raycast(glm::vec2 screenPoint) const;
    /// Whether the interface keeps a pointer at that point from the scene. That stays true for the whole frame of a
    /// press there, even if the press has closed what it hit.
    bool IsPointerOverUi(glm::vec2 screenPoint) const;

    /// The buttons and fields that a tap would work now, by their objects' names, each with a point that hits it.
    std::vector<TapTarget> TappableButtons() const;

private:
    struct Press {
        int pointerId = 0;
        glm::vec2 start{0};
        Handle<PointerHandler> pressed;
        Handle<PointerHandler> draggable;
        bool isDragging = false;
    };

    void ProcessInput();
    void Process(const PointerEvent& event);
    void BeginPress(const PointerEvent& event);
    void ContinuePress(glm::vec2 point);
    void EndPress(std::optional<glm::vec2> point);
    void Hover(PointerHandler* handler);
    void Focus(PointerHandler* handler);
    static PointerHandler* HandlerOf(const SceneObject* hit, bool forDrags = false);

    World& world;
    std::optional<Press> press;
    Handle<PointerHandler> hovered;
    Handle<PointerHandler> focused;
    std::vector<glm::vec2> takenPresses; // This frame's.
    Subscription inputPhase;
};

} // namespace Tolva::Engine
