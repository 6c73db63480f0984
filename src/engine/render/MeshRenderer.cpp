/*
 * Queues the mesh once for each material, numbering the coats in order.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Transform.h"

namespace Tolva::Engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : mesh(std::move(mesh)) {
    SetMaterial(std::move(material));
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    materials.clear();
    if (material) {
        materials.push_back(std::move(material));
    }
}

void MeshRenderer::Submit(DrawQueue& queue, const Camera&) {
    int coat = 0;
    for (const std::shared_ptr<Material>& material : materials) {
        // Null materials use up no number: null, A, B gives A coat 0 and B coat 1.
        if (mesh && material) {
            // The entry points at the `mesh` member itself, so this component must outlive the
            // drawing of the frame.
            queue.Add(DrawQueue::MeshEntry{&mesh, material.get(), GetTransform().LocalToWorld(), coat++});
        }
    }
}

} // namespace Tolva::Engine
