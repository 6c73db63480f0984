/*
 * Works out where a handler takes taps and whether the canvas groups above it let it work.
 */
#include "engine/ui/input/PointerHandler.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tolva::Engine {

Rect PointerHandler::TargetRect() const {
    const Rect own = RectTransform::Of(*this).LocalRect();
    // Grows about the centre: 40 by 200 with a smallest target of 100 becomes 100 by 200.
    const glm::vec2 size = glm::max(own.size, smallestTarget);
    return {own.Center() - size * 0.5f, size};
}

bool PointerHandler::IsInteractable() const {
    for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent()) {
        const auto* group = object->Find<CanvasGroup>();
        // A disabled group blocks nothing.
        if (group != nullptr && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return true;
}

} // namespace Tolva::Engine
