#pragma once

#include "engine/render/Drawable.h"
#include "gameplay/board/layout/SceneryRoom.h"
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
/// bar. Where it would, room is found in this order: the picture slides up, then up behind the bar's buttons beside
/// the caption, then steps back, to no less than `SMALLEST_SHARE` of its covering scale; a board that leaves no room
/// even then gets the scenery raised past the caption and the top of the screen, for no lifted ring ever stands in
/// front of it. The picture is shown once: its sky goes on above it as its top row, its ground below as its bottom row,
/// and to either side each row fades from the picture's edge into its commonest colour, so that the sky, the horizon
/// and the ground go on without any of its objects. Where the scenery comes up behind the level's caption, a patch of
/// the picture's own sky, feathered at its edges, lies under the caption, so that it never stands on a tall detail:
/// each of its rows is the sky at its height, and over the scenery the sky just above it.
///
/// The picture is rasterised on a worker, pixel for pixel, at the scale that it is shown at; until then the template's
/// sketch stands in.
class BackgroundView final : public Engine::Drawable {
public:
    /// A picture is never drawn smaller than this share of the scale at which it covers the screen.
    static constexpr float SMALLEST_SHARE = 0.6f;

    struct Placement {
        /// Pixels to one of the picture's units.
        float scale = 0;
        /// Of the picture's top edge, in pixels down from the top of the screen.
        float top = 0;
        /// `scale` against the scale at which the picture covers the screen: 1 where it covers.
        float share = 0;
    };

    struct Shown {
        /// Copies of the picture on the screen.
        int copies = 0;
        float share = 0;
    };

    /// `bones` has the transform that each of the template's parts hangs from, somewhere under this object.
    BackgroundView(std::shared_ptr<const BackgroundTemplate> background, std::vector<const Engine::Transform*> bones)
        : background(std::move(background)), bones(std::move(bones)) {}

    /// Keeps the scenery below the HUD's bar where it can, so that the caption stands on sky, and always above the
    /// highest ring that the board can lift.
    void SetRoom(const SceneryRoom& value) { room = value; }
    /// A hidden caption needs no sky under it.
    void SetCaptionShown(bool isShown) { isCaptionShown = isShown; }
    /// Where the picture stands on a screen of this size, centred across it.
    Placement Place(glm::vec2 pixels) const;
    /// What a frame on a screen of this size shows. The sketch stands in for a picture not yet rasterised.
    Shown Showing(glm::vec2 pixels) const;

    void Submit(Engine::DrawQueue& queue, const Engine::Camera& camera) override;

private:
    /// A band of the picture's rows, in as many pixels as it takes at the raster's scale.
    struct Strip {
        std::shared_ptr<const Engine::Texture> texture;
        /// In the picture's units.
        Engine::Box2 part;
        /// What goes on beside a strip of the whole width, a row to a row. Without it, the edge columns do.
        std::shared_ptr<const Engine::Texture> sides{};
    };

    struct Raster {
        glm::ivec2 size{0}; ///< Of the screen.
        float scale = 0;
        std::vector<Strip> strips{}; // From the top down.
        std::vector<std::shared_ptr<const Engine::Texture>> parts;
    };

    static Raster Rasterise(const BackgroundTemplate& background, glm::ivec2 size, float scale);
    Engine::Task<> RasteriseOnWorker(glm::ivec2 size, float scale);
    void AddPicture(std::span<const Strip> strips, glm::vec2 screenSize, const Placement& placement, bool extends);
    void AddParts(glm::vec2 screenSize, const Placement& placement);
    void AddCaptionPatch(std::span<const Strip> strips, glm::vec2 screenSize, const Placement& placement);

    std::shared_ptr<const BackgroundTemplate> background;
    std::vector<const Engine::Transform*> bones;
    SceneryRoom room;
    bool isCaptionShown = true;
    Raster raster;
    bool isRasterising = false;
    Engine::DrawList list;
};

/// Builds a background with its skeleton and its `BackgroundAnimation`, and returns its object.
Engine::SceneObject& CreateBackground(Engine::SceneObject& parent, std::shared_ptr<const BackgroundTemplate> background,
                                      const Device::IPerformanceService& performanceService);

} // namespace Tolva::Gameplay
