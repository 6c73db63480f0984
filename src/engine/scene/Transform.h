#pragma once

#include "engine/runtime/Math.h"

namespace Tolva::Engine {

class SceneObject;

/// Where an object is: relative to its parent ("local") and in the world.
class Transform {
public:
    explicit Transform(SceneObject& object) : object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return object; }

    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(glm::vec3 value);
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(glm::quat value);
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec3 value);
    void SetLocalScale(float value) { SetLocalScale(glm::vec3(value)); }

    glm::vec3 Position() const { return LocalToWorld()[3]; }
    /// Does nothing under a parent that is scaled to nothing, where no local position would do.
    void SetPosition(glm::vec3 value);
    glm::quat Rotation() const;
    void SetRotation(glm::quat value);
    /// The product of the scales up the tree; exact unless a turned object is under an unevenly scaled one.
    glm::vec3 Scale() const;

    /// Cached until this transform or one above it changes.
    const glm::mat4& LocalToWorld() const;
    glm::vec3 TransformPoint(glm::vec3 local) const { return LocalToWorld() * glm::vec4(local, 1.0f); }
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

private:
    friend class SceneObject;

    const Transform* Parent() const;
    void Invalidate();

    SceneObject& object;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation = NO_ROTATION;
    glm::vec3 localScale{1.0f};
    mutable glm::mat4 localToWorld{1.0f};
    mutable bool stale = true;
};

} // namespace Tolva::Engine
