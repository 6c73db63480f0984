/*
 * Works out a rectangle's size and place from its parent's rectangle, and converts points between
 * its own space and the screen. Changes to anchors, pivot or size go through Refresh, which
 * carries a new size on to the children. The anchored position is not stored but is the
 * transform's position less anchorPoint, so whatever changes anchorPoint must move the transform
 * too.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutSystem.h"

#include <cmath>
#include <utility>

namespace Tolva::Engine {
namespace {

/// The camera that a world canvas is seen through; null on the screen, where world positions are pixels.
const Camera* ViewerOf(const SceneObject& object) {
    const Canvas* canvas = object.FindInParents<Canvas>();
    return canvas != nullptr && canvas->Mode() == RenderMode::World ? canvas->WorldCamera() : nullptr;
}

} // namespace

RectTransform& RectTransform::AddTo(SceneObject& object, const Placement& placement) {
    auto& rect = object.Add<RectTransform>();
    rect.Place(placement);
    return rect;
}

RectTransform& RectTransform::Of(const Component& component) {
    return component.Object().Get<RectTransform>();
}

void RectTransform::Place(const Placement& placement) {
    anchorMin = placement.anchorMin;
    anchorMax = placement.anchorMax;
    sizeDelta = placement.sizeDelta;
    // A new pivot shifts LocalRect, the frame that the children are anchored in, even when the
    // size stays the same. Refresh would then stop here, so the children are refreshed separately.
    const bool pivotMoved = std::exchange(pivot, placement.pivot) != placement.pivot;
    Refresh();
    SetAnchoredPosition(placement.position);
    if (pivotMoved) {
        RefreshChildren();
    }
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(GetTransform().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    GetTransform().SetLocalPosition({anchorPoint + value, GetTransform().LocalPosition().z});
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    sizeDelta = value;
    Refresh();
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 local) const {
    const glm::vec3 world = GetTransform().TransformPoint({local, 0});
    const Camera* camera = ViewerOf(Object());
    return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    const Camera* camera = ViewerOf(Object());
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay(screenPoint) : Ray{.origin = {screenPoint, 0}};

    // Solves origin + t * direction = position + x * right + y * up.
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    // The unknowns are x, y and t, and the conversion to two components drops t. Axes that lie in
    // one plane have no inverse, and the division by zero shows up as values that are not finite.
    const glm::mat3 axes{glm::vec3(toWorld[0]), glm::vec3(toWorld[1]), -ray.direction};
    const glm::vec2 local = glm::inverse(axes) * (ray.origin - glm::vec3(toWorld[3]));
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) {
        return std::nullopt;
    }
    return local;
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    glm::vec2 min = LocalToScreen(local.position);
    glm::vec2 max = min;
    for (const glm::vec2 corner : {glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
        const glm::vec2 point = LocalToScreen(local.position + corner * local.size);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

void RectTransform::Refresh() {
    const SceneObject* parent = Object().Parent();
    const RectTransform* parentRect = parent != nullptr ? parent->Find<RectTransform>() : nullptr;
    const Rect frame = parentRect != nullptr ? parentRect->LocalRect() : Rect{};

    // Read before anchorPoint changes, as it is measured from the old one. In a parent from -100
    // to 100, moving both anchors from 0.5 to 1 takes anchorPoint from 0 to 100, and the object
    // moves along by 100.
    const glm::vec2 position = AnchoredPosition();
    anchorPoint = frame.position + frame.size * glm::mix(anchorMin, anchorMax, pivot);
    SetAnchoredPosition(position);

    // Anchors at 0 and 1 in a parent 200 wide with a delta of -20 give 180.
    const glm::vec2 newSize = frame.size * (anchorMax - anchorMin) + sizeDelta;
    if (std::exchange(size, newSize) != newSize) {
        GetWorld().System<LayoutSystem>().MarkDirty();
        RefreshChildren();
    }
}

void RectTransform::RefreshChildren() const {
    for (const SceneObject* child : Object().Children()) {
        if (auto* rect = child->Find<RectTransform>()) {
            rect->Refresh();
        }
    }
}

} // namespace Tolva::Engine
