#pragma once

#include "engine/runtime/JsonFwd.h"
#include "engine/runtime/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tolva::Engine {
class Mesh;
}

namespace Tolva::Gameplay {

/// A shape as a lathe would turn it about the Y axis, optionally carved into lobes.
/// A texture wraps round it from the front, and runs down the profile from its first point to its last.
struct TurnedShape {
    /// Where the mark is projected, from the board camera's direction so that it looks undistorted at rest.
    struct Mark {
        /// Of its centre above the origin, as the camera sees it.
        float height = 0;
        float size = 0;
    };

    /// Radius and height: outwards over the top, then down the side.
    std::vector<glm::vec2> profile;
    /// A colour for each point of the profile, one for all, or none.
    std::vector<Engine::Color> colors{};
    /// How often `outline` repeats on the way round.
    int lobes = 24;
    /// The steps of one lobe, starting at the front: how far through the lobe (0 to 1), then the factors on the radius
    /// and on the thickness. They apply in full at the widest point of the profile, and not at all at the narrowest.
    std::vector<glm::vec3> outline{{0, 1, 1}};
    /// How much farther each point of the profile is turned than the one before, in lobes.
    float twist = 0;
    /// Faces that meet at more degrees than this keep a sharp edge.
    float creaseAngle = 75;
    /// How often a texture repeats on the way round.
    float paintRepeats = 1;
    std::optional<Mark> mark{};

    /// Throws `std::invalid_argument` for a shape with too few points, or too many.
    std::shared_ptr<const Engine::Mesh> Build() const;
};

void from_json(const Engine::Json& json, TurnedShape& shape);

} // namespace Tolva::Gameplay
