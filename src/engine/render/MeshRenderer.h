#pragma once

#include "engine/render/Drawable.h"

#include <memory>
#include <vector>

namespace Tolva::Engine {

/// Shows a mesh at its object's transform, once for each material: later ones are coats over the earlier.
class MeshRenderer final : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> value) { mesh = std::move(value); }

    /// The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    /// Makes it the only material; null leaves none.
    void SetMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> value) { materials = std::move(value); }

    void Submit(DrawQueue& queue, const Camera& camera) override;

private:
    std::shared_ptr<const Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
};

} // namespace Tolva::Engine
