#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tolva::Engine {

struct Material;

/// A skeleton on a canvas, treated as one picture: the images that hang from the bones under its object.
class SkeletonGraphic final : public Component {
public:
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    /// Gives it to every image that hangs from the skeleton now.
    void SetMaterial(std::shared_ptr<Material> value);

private:
    std::shared_ptr<Material> material;
};

} // namespace Tolva::Engine
