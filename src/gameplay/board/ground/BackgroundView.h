#pragma once

#include "engine/render/Drawable.h"
#include "gameplay/board/skins/BackgroundSkinSettings.h"

#include <memory>
#include <span>
#include <vector>

namespace Tolva::Engine {
class Transform;
}

namespace Tolva::Device {
class IPerformanceService;
}

namespace Tolva::Gameplay {

/// Fills the camera's view with a background, wherever the camera looks. The picture is scaled evenly until it covers
/// the screen, centred, and hung from the top edge, unless its scenery would then stand behind the board or the HUD's
/// bar. It then slides up, and on a crowded screen steps back until its scenery fits the room between the two: the sky
/// goes on above it, the ground below, and the landscape repeats, mirrored, to either side.
///
/// The picture is rasterised on a worker, pixel for pixel, at the scale that it is shown at; until then the template's
/// sketch stands in.
class BackgroundView final : public Engine::Drawable {
public:
    struct Placement {
        /// Pixels to one of the picture's units.
        float scale = 0;
        /// Of the picture's top edge, in pixels down from the top of the screen.
        float top = 0;
    };

    /// `bones` has the transform that each of the template's parts hangs from, somewhere under this object.
    BackgroundView(std::shared_ptr<const BackgroundTemplate> background, std::vector<const Engine::Transform*> bones)
        : background(std::move(background)), bones(std::move(bones)) {}

    /// Keeps the scenery between these two heights, as shares of the screen's height from its top: below the HUD's
    /// bar, so that the title stands on sky, and above the highest ring that the board can lift.
    void SetRoom(float top, float bottom) { room = {top, bottom}; }
    /// Where the picture stands on a screen of this size, centred across it.
    Placement Place(glm::vec2 pixels) const;

    void Submit(Engine::DrawQueue& queue, const Engine::Camera& camera) override;

private:
    /// A band of the picture's rows, in as many pixels as it takes at the raster's scale.
    struct Strip {
        std::shared_ptr<const Engine::Texture> texture;
        /// In the picture's units.
        Engine::Box2 part;
    };

    struct Raster {
        glm::ivec2 size{0}; ///< Of the screen.
        float scale = 0;
        std::vector<Strip> strips{}; // From the top down.
        std::vector<std::shared_ptr<const Engine::Texture>> parts;
    };

    static Raster Rasterise(const BackgroundTemplate& background, glm::ivec2 size, float scale);
    Engine::Task<> RasteriseOnWorker(glm::ivec2 size, float scale);
    void AddPicture(std::span<const Strip> strips, glm::vec2 screenSize, const Placement& placement, bool repeats);
    void AddParts(glm::vec2 screenSize, const Placement& placement);

    std::shared_ptr<const BackgroundTemplate> background;
    std::vector<const Engine::Transform*> bones;
    glm::vec2 room{0, 1};
    Raster raster;
    bool isRasterising = false;
    Engine::DrawList list;
};

/// Builds a background with its skeleton and its `BackgroundAnimation`, and returns its object.
Engine::SceneObject& CreateBackground(Engine::SceneObject& parent, std::shared_ptr<const BackgroundTemplate> background,
                                      const Device::IPerformanceService& performanceService);

} // namespace Tolva::Gameplay
