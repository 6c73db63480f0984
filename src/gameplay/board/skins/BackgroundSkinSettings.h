#pragma once

#include "engine/runtime/Math.h"
#include "gameplay/board/skins/SkinSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace Tolva::Engine {
class Svg;
class Texture;
struct Skeleton;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

/// A landscape, and the parts of it that can move. Places and sizes are in the picture's units, from the middle of
/// its top edge, with Y up.
struct BackgroundTemplate {
    struct Part {
        std::shared_ptr<const Engine::Svg> image;
        std::string bone;
        glm::vec2 size{0};
        /// Of its centre, from the bone.
        glm::vec2 offset{0};
    };

    /// Opaque.
    std::shared_ptr<const Engine::Svg> picture;
    /// How far below the top edge the scenery's detail begins, above it only sky, and where it ends and the quiet
    /// ground begins.
    glm::vec2 detail{0};
    /// Ground at the picture's foot that lies below a screen that the picture covers.
    float spareHeight = 0;
    /// The whole picture in few pixels, to show until it has been rasterised for the screen.
    std::shared_ptr<const Engine::Texture> sketch;
    /// Drawn over the picture, in this order.
    std::vector<Part> parts;
    /// Null for a still background.
    std::shared_ptr<const Engine::Skeleton> skeleton;
    std::string animationName;
    bool loop = true;
};

struct BackgroundSkinSettings final : SkinSettingsBase {
    /// Null for a skin that leaves the ground empty.
    std::shared_ptr<const BackgroundTemplate> background;
};

} // namespace Tolva::Gameplay
