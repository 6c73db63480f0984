#pragma once

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <optional>

namespace Tolva::Engine {

/// A box in its object's own space that rays can hit while it is enabled.
class BoxCollider final : public Component {
public:
    explicit BoxCollider(glm::vec3 size = glm::vec3(1.0f), glm::vec3 center = glm::vec3(0.0f))
        : size(size), center(center) {}

    glm::vec3 Size() const { return size; }
    void SetSize(glm::vec3 value) { size = value; }
    glm::vec3 Center() const { return center; }
    void SetCenter(glm::vec3 value) { center = value; }

    /// How far along the ray it enters the box; nothing for a miss or a ray that starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    glm::vec3 size;
    glm::vec3 center;
};

struct RaycastHit {
    BoxCollider* collider;
    float distance;
};

/// The nearest collider on the ray.
std::optional<RaycastHit> Raycast(World& world, const Ray& ray, LayerMask layers = ALL_LAYERS);

} // namespace Tolva::Engine
