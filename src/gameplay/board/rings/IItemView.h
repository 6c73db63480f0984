#pragma once

#include <memory>

namespace Tolva::Engine {
class Mesh;
struct Material;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

/// The look of one ring.
class IItemView {
public:
    virtual ~IItemView() = default;

    virtual void UseMainMaterial(std::shared_ptr<Engine::Material> material) = 0;
    virtual void UseModel(std::shared_ptr<const Engine::Mesh> mesh) = 0;
    virtual void UseShadowMaterial(std::shared_ptr<Engine::Material> material) = 0;
    /// Takes the whole look anew from the current skin.
    virtual void UpdateView() = 0;
};

} // namespace Tolva::Gameplay
