#pragma once

#include "engine/render/Drawable.h"

#include <memory>
#include <span>
#include <vector>

namespace Tolva::Engine {

/// A rectangle that faces the viewer.
struct Billboard {
    glm::vec3 position{0};
    glm::vec2 size{1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    Color color{1, 1, 1, 1};
};

/// Adds billboards to a list, in the plane that `right` and `up` span. The defaults suit the screen.
void AddBillboards(DrawList& list, std::span<const Billboard> billboards, glm::vec3 right = {1, 0, 0},
                   glm::vec3 up = {0, 1, 0});

/// Shows billboards, placed in world space, as one batch. A particle system refills them as it runs.
class BillboardRenderer final : public Drawable {
public:
    struct Look {
        /// Null for plain rectangles.
        std::shared_ptr<const Texture> texture{};
        /// Null for ordinary blending.
        std::shared_ptr<const Material> material{};
        /// As in `DrawQueue::ListEntry`.
        int sortingOrder = 0;
        bool isDepthTested = true;
    };

    explicit BillboardRenderer(Look look) : look(std::move(look)) {}

    std::vector<Billboard>& Billboards() { return billboards; }

    void Submit(DrawQueue& queue, const Camera& camera) override;

private:
    Look look;
    std::vector<Billboard> billboards;
    DrawList list;
};

} // namespace Tolva::Engine
