#pragma once

#include "engine/render/Drawable.h"
#include "gameplay/board/skins/BackgroundSkinSettings.h"

#include <memory>
#include <vector>

namespace Tolva::Engine {
class Transform;
}

namespace Tolva::Device {
class IPerformanceService;
}

namespace Tolva::Gameplay {

/// Fills the camera's view with a background, wherever the camera looks. The picture is scaled evenly until it covers
/// the screen, centred, and hung from the top edge. It slides up when a tall board would stand in front of its scenery.
///
/// The part that shows is rasterised on a worker, pixel for pixel; until then the template's sketch stands in.
class BackgroundView final : public Engine::Drawable {
public:
    /// `bones` has the transform that each of the template's parts hangs from, somewhere under this object.
    BackgroundView(std::shared_ptr<const BackgroundTemplate> background, std::vector<const Engine::Transform*> bones)
        : background(std::move(background)), bones(std::move(bones)) {}

    /// Slides the picture up, as far as it can go, until its horizon is at most this share of the way down the screen.
    void SetLowestHorizon(float share) { lowestHorizon = share; }

    void Submit(Engine::DrawQueue& queue, const Engine::Camera& camera) override;

private:
    struct Raster {
        glm::ivec2 size{0}; ///< Of the screen; the picture is taller by its spare ground.
        std::vector<std::shared_ptr<const Engine::Texture>> strips{}; // From the top down.
        std::vector<std::shared_ptr<const Engine::Texture>> parts;
    };

    static Raster Rasterise(const BackgroundTemplate& background, glm::ivec2 size);
    Engine::Task<> RasteriseOnWorker(glm::ivec2 size);
    /// In the picture's units, and a whole number of pixels on a screen of this size.
    float Slide(glm::vec2 pixels) const;
    void AddParts(glm::vec2 screenSize, float slide);

    std::shared_ptr<const BackgroundTemplate> background;
    std::vector<const Engine::Transform*> bones;
    float lowestHorizon = 1;
    Raster raster;
    bool isRasterising = false;
    Engine::DrawList list;
};

/// Builds a background with its skeleton and its `BackgroundAnimation`, and returns its object.
Engine::SceneObject& CreateBackground(Engine::SceneObject& parent, std::shared_ptr<const BackgroundTemplate> background,
                                      const Device::IPerformanceService& performanceService);

} // namespace Tolva::Gameplay
