/*
 * Turns a camera's settings and its object's transform into matrices, and converts points between
 * world and screen. The conversions share `PixelSize` and `ViewHeightAt`, whose quotient is the
 * scale between pixels and world units at a distance. Enabling adds the camera to the world's
 * list, which `Main` searches.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Tolva::Engine {

Camera* Camera::Main(World& world) {
    for (Camera* camera : world.Enabled<Camera>().All()) {
        if (!camera->targetTexture) {
            return camera;
        }
    }
    return nullptr;
}

glm::ivec2 Camera::PixelSize() const {
    // At least 1 each way, so that an empty screen cannot make `Aspect` or the conversions divide
    // by zero.
    return glm::max(targetTexture ? targetTexture->Size() : GetWorld().GetScreen().Size(), 1);
}

float Camera::Aspect() const {
    const glm::vec2 size = PixelSize();
    return size.x / size.y;
}

glm::mat4 Camera::ViewMatrix() const {
    // The inverse of the object's pose: moves by the negated position first, then turns by the
    // conjugate, which undoes a unit quaternion. Scale is left out.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

glm::mat4 Camera::ProjectionMatrix(float nearDistance, float farDistance) const {
    if (isOrthographic) {
        const glm::vec2 half = glm::vec2(Aspect(), 1) * orthographicSize;
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearDistance, farDistance);
    }
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearDistance, farDistance);
}

float Camera::ViewHeightAt(float distance) const {
    return 2 * (isOrthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    const glm::vec3 seen = ViewMatrix() * glm::vec4(worldPoint, 1);
    const glm::vec2 size = PixelSize();
    // With 800 by 600 pixels and an orthographic size of 5, a unit is 60 pixels, so a point 1
    // right and 2 up lands at (460, 420).
    return {size / 2.0f + glm::vec2(seen) * (size.y / ViewHeightAt(-seen.z)), -seen.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    const glm::vec2 size = PixelSize();
    const glm::vec2 seen = (glm::vec2(screenPoint) - size / 2.0f) * (ViewHeightAt(screenPoint.z) / size.y);
    return GetTransform().Position() + GetTransform().Rotation() * glm::vec3(seen, -screenPoint.z);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const glm::vec2 size = PixelSize();
    // Orthographic rays are parallel and differ in origin; perspective ones all start at the
    // camera, where the view height is 0, and differ in slope.
    const glm::vec2 slope = (screenPoint - size / 2.0f) * (isOrthographic ? 0 : ViewHeightAt(1) / size.y);
    return {ScreenToWorldPoint({screenPoint, 0}), GetTransform().Rotation() * glm::normalize(glm::vec3(slope, -1))};
}

void Camera::OnEnable() {
    GetWorld().Enabled<Camera>().Add(*this);
}

void Camera::OnDisable() {
    GetWorld().Enabled<Camera>().Remove(*this);
}

} // namespace Tolva::Engine
