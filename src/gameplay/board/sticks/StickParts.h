#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tolva::Engine {
class Animator;
struct Material;
class MeshRenderer;
struct ParticleEffect;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

/// A piece of a stick, with a clip for its appearance.
class StickPartView : public Engine::Component {
public:
    struct Parts {
        Engine::Animator& appearanceAnimator;
        Engine::MeshRenderer& meshRenderer;
    };

    explicit StickPartView(const Parts& parts) : parts(parts) {}

    void SetMaterial(std::shared_ptr<Engine::Material> material);
    /// Shows the piece and plays its appearance from the start.
    virtual void Animate();
    bool IsAnimating() const;

private:
    Parts parts;
};

/// One slot of a stick. It appears with an effect.
class StickTileView : public StickPartView {
public:
    StickTileView(const Parts& parts, std::shared_ptr<const Engine::ParticleEffect> appearanceEffect,
                  Engine::Transform& effectRootTransform)
        : StickPartView(parts), appearanceEffect(std::move(appearanceEffect)),
          effectRootTransform(effectRootTransform) {}

    void Animate() override;
    void PlayEffect();

private:
    std::shared_ptr<const Engine::ParticleEffect> appearanceEffect;
    Engine::Transform& effectRootTransform;
};

/// The top slot.
class StickTipView final : public StickTileView {
public:
    using StickTileView::StickTileView;
};

/// Closes a solved column.
class StickCapView final : public StickPartView {
public:
    using StickPartView::StickPartView;
};

} // namespace Tolva::Gameplay
