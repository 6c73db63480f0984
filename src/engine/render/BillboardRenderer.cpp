/*
 * Turns billboards into quads that share one texture and material. `Submit` takes the camera's
 * right and up directions, rebuilds the list from them and queues it, so the quads follow the
 * camera as it stands at that call.
 */
#include "engine/render/BillboardRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace Tolva::Engine {

void AddBillboards(DrawList& list, std::span<const Billboard> billboards, glm::vec3 right, glm::vec3 up) {
    for (const Billboard& billboard : billboards) {
        const float sine = std::sin(glm::radians(billboard.rotation));
        const float cosine = std::cos(glm::radians(billboard.rotation));
        // Half an edge along the turned axis, since the corners lie on both sides of the centre.
        // At 90 degrees x points along `up` and y against `right`.
        const glm::vec3 x = (right * cosine + up * sine) * (billboard.size.x / 2);
        const glm::vec3 y = (up * cosine - right * sine) * (billboard.size.y / 2);
        const glm::vec3 centre = billboard.position;
        list.AddQuad({centre - x - y, centre + x - y, centre + x + y, centre - x + y}, billboard.color);
    }
}

void BillboardRenderer::Submit(DrawQueue& queue, const Camera& camera) {
    if (billboards.empty()) {
        return;
    }
    const glm::quat facing = camera.GetTransform().Rotation();
    list.Clear();
    list.SetTexture(look.texture);
    list.SetMaterial(look.material);
    AddBillboards(list, billboards, facing * glm::vec3(1, 0, 0), facing * UP);
    // The entry points at the member list, which must stay alive and unchanged until the queue has
    // been drawn. The corners are already in world space, hence the identity matrix.
    queue.Add(DrawQueue::ListEntry{&list, glm::mat4(1), look.sortingOrder, look.isDepthTested});
}

} // namespace Tolva::Engine
