#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Tolva::Engine {

void SpriteRenderer::Submit(DrawQueue& queue, const Camera& camera) {
    const Transform& transform = GetTransform();
    const float viewHeight = camera.ViewHeightAt(camera.WorldToScreenPoint(transform.Position()).z);
    if (!look.sprite || viewHeight <= 0) {
        return;
    }
    const glm::vec3 scale = glm::abs(transform.Scale());
    const float pixelsPerUnit = std::max(scale.x, scale.y) * static_cast<float>(camera.PixelSize().y) / viewHeight;
    // Sizes go in steps, so that vector art is not rasterised anew in every frame in which it grows.
    const float stepped = std::exp2(std::ceil(std::log2(std::max(pixelsPerUnit, 1.0f)) * 2) / 2);

    list.Clear();
    list.SetTexture(look.sprite->TextureFor(look.size * stepped));
    list.SetMaterial(look.material);
    list.AddRect({-look.pivot * look.size, (1.0f - look.pivot) * look.size}, look.color);
    queue.Add(DrawQueue::ListEntry{&list, transform.LocalToWorld(), look.sortingOrder, look.isDepthTested});
}

} // namespace Tolva::Engine
