#pragma once

#include "engine/runtime/JsonFwd.h"
#include "gameplay/board/sticks/StickView.h"

#include <memory>

namespace Tolva::Engine {
struct AnimatorController;
class AssetFiles;
class Mesh;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

/// How a stick is put together, as the "stick" of a column's file describes it. It must outlive its sticks' objects.
class StickViewTemplate {
public:
    StickViewTemplate(const Engine::AssetFiles& files, const Engine::Json& description);

    /// Makes a stick, with its shadow on the ground, under a column that is still inactive.
    StickView& Build(Engine::SceneObject& column) const;

private:
    struct Piece {
        std::shared_ptr<const Engine::Mesh> mesh;
        std::shared_ptr<const Engine::AnimatorController> animator;

        StickPartView::Parts Build(Engine::SceneObject& object) const;
    };

    template <class View>
    View& BuildSlot(Engine::SceneObject& object, const Piece& piece) const;

    Piece tile;
    Piece tip;
    Piece cap;
    std::shared_ptr<const Engine::Mesh> base;
    std::shared_ptr<const Engine::Mesh> shadow;
    std::shared_ptr<Engine::Material> shadowMaterial;
    std::shared_ptr<const Engine::ParticleEffect> appearanceEffect;
};

} // namespace Tolva::Gameplay
