#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/frame/Damage.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Tolva::Engine {

/// A camera's geometry for one frame. Targets are drawn upside down, so that their first row is the picture's top,
/// as every texture's is.
struct Viewpoint {
    glm::ivec2 size{1};
    glm::mat4 worldToClip{1};
    glm::vec3 eye{0};
    /// The unit vectors from the scene towards the camera and the light.
    glm::vec3 toViewer{0, 0, 1};
    glm::vec3 toLight{0, 1, 0};
    bool isOrthographic = true;
    /// The size of a pixel in world units; in perspective, at a distance of 1.
    float pixelSize = 1;
    float nearDistance = 0;
    float farDistance = 1;
};

struct MeshDraw : DrawQueue::MeshEntry {
    PixelBox box;
    Bounds worldBounds;
    float distance = 0;
};

struct BatchDraw {
    const DrawList* list;
    const DrawList::Batch* batch;
    glm::mat4 toClip;
    PixelBox clip;
    /// Around its triangles, before clipping.
    PixelBox box{};
    bool isDepthTested = false;
    bool isOpaque = false;
    /// False if it shows its texture exactly as that is.
    bool isTinted = false;
    /// 0 for any batch that is not crossed by a band of light just now.
    float shine = 0;
};

/// Everything that goes into one target in one frame, culled and in drawing order. It knows nothing of GL, and points
/// into the scene, so it is only good until the scene next changes.
struct Shot {
    Viewpoint viewpoint;
    Color clearColor{0, 0, 0, 1};
    CameraEffects effects;
    std::vector<BatchDraw> behind;
    /// From near to far.
    std::vector<MeshDraw> opaque;
    /// From far to near.
    std::vector<MeshDraw> blended;
    std::vector<BatchDraw> inFront;
    /// Over the camera's picture and its effects.
    std::vector<BatchDraw> overlay;
    std::vector<Footprint> footprints;
    /// Of everything but the overlay.
    std::uint64_t cameraDigest = 0;
};

/// How often a camera has drawn into the texture.
using TextureVersion = std::function<std::uint64_t(const Texture&)>;

/// Without a camera, the queue is ignored and the overlay is drawn on `background`. `overlay` is in screen pixels,
/// which are stretched over the target's `size`.
Shot PlanShot(glm::ivec2 size, const Camera* camera, const DrawQueue& queue, const DrawList& overlay,
              glm::vec2 screenSize, const TextureVersion& textureVersion, Color background = {0, 0, 0, 1});

} // namespace Tolva::Engine
