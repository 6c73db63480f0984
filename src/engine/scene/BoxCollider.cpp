/*
 * Casts rays against boxes by taking each ray into the box's own space and clipping it there
 * against three pairs of faces. Enabling a collider puts it in the world's list that Raycast
 * walks, and disabling takes it out.
 */
#include "engine/scene/BoxCollider.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <limits>

namespace Tolva::Engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const glm::mat3 toWorld(GetTransform().LocalToWorld());
    // A box scaled to nothing on an axis has no inverse matrix to bring the ray back with, so it
    // cannot be hit.
    if (glm::determinant(toWorld) == 0.0f) {
        return std::nullopt;
    }
    const glm::vec3 origin = GetTransform().InverseTransformPoint(ray.origin) - center;
    // Left unnormalised, so distances found here also hold along the original ray.
    const glm::vec3 direction = glm::inverse(toWorld) * ray.direction;

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] * 0.5f;
        if (direction[axis] != 0.0f) {
            // For half 1, origin -5 and direction 1 these are 4 and 6: the ray is between the two
            // faces from 4 to 6.
            const float first = (-half - origin[axis]) / direction[axis];
            const float second = (half - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
        } else if (std::abs(origin[axis]) > half) {
            return std::nullopt;
        }
    }
    // An entry after the exit is a miss. A negative entry means the ray starts inside the box or
    // beyond it.
    return enter >= 0.0f && enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::OnEnable() {
    GetWorld().Enabled<BoxCollider>().Add(*this);
}

void BoxCollider::OnDisable() {
    GetWorld().Enabled<BoxCollider>().Remove(*this);
}

std::optional<RaycastHit> Raycast(World& world, const Ray& ray, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : world.Enabled<BoxCollider>().All()) {
        if ((MaskOf(collider->Object().GetLayer()) & layers) == 0) {
            continue;
        }
        if (const auto distance = collider->Intersect(ray); distance && (!nearest || *distance < nearest->distance)) {
            nearest = RaycastHit{collider, *distance};
        }
    }
    return nearest;
}

} // namespace Tolva::Engine
