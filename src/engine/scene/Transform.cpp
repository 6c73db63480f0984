/*
 * Keeps position, rotation and scale relative to the parent and derives world values from them on
 * demand. The matrix is cached: a setter that changes something marks it and all below as stale,
 * and the next LocalToWorld rebuilds it. Rotation and Scale are not cached and walk up the parents
 * on each call.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <utility>

namespace Tolva::Engine {

void Transform::SetLocalPosition(glm::vec3 value) {
    if (std::exchange(localPosition, value) != value) {
        Invalidate();
    }
}

void Transform::SetLocalRotation(glm::quat value) {
    if (std::exchange(localRotation, value) != value) {
        Invalidate();
    }
}

void Transform::SetLocalScale(glm::vec3 value) {
    if (std::exchange(localScale, value) != value) {
        Invalidate();
    }
}

void Transform::SetPosition(glm::vec3 value) {
    const Transform* parent = Parent();
    const glm::vec3 local = parent != nullptr ? parent->InverseTransformPoint(value) : value;
    // A parent scaled to zero has no inverse and yields infinities or NaN; the old position is
    // kept then.
    if (!glm::any(glm::isnan(local)) && !glm::any(glm::isinf(local))) {
        SetLocalPosition(local);
    }
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(glm::quat value) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * value : value);
}

glm::vec3 Transform::Scale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Scale() * localScale : localScale;
}

const glm::mat4& Transform::LocalToWorld() const {
    if (stale) {
        const glm::mat3 rotation = glm::mat3_cast(localRotation);
        // The columns are the rotated axes, stretched by the scale, then the position. With scale
        // 2 and position 5 on x and no rotation, local x 1 lands at 7.
        localToWorld = {glm::vec4(rotation[0] * localScale.x, 0.0f), glm::vec4(rotation[1] * localScale.y, 0.0f),
                        glm::vec4(rotation[2] * localScale.z, 0.0f), glm::vec4(localPosition, 1.0f)};
        if (const Transform* parent = Parent()) {
            // This freshens every ancestor too, so no fresh transform has a stale one above it;
            // Invalidate relies on that to stop early.
            localToWorld = parent->LocalToWorld() * localToWorld;
        }
        stale = false;
    }
    return localToWorld;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::inverse(glm::mat3(LocalToWorld())) * (world - Position());
}

const Transform* Transform::Parent() const {
    const SceneObject* parent = object.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already.
    if (!std::exchange(stale, true)) {
        for (SceneObject* child : object.Children()) {
            child->GetTransform().Invalidate();
        }
    }
}

} // namespace Tolva::Engine
