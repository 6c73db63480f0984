#pragma once

#include "gameplay/board/rings/DefaultItemView.h"
#include "gameplay/board/rings/QuestionItemView.h"

#include <memory>
#include <string>

namespace Tolva::Engine {
struct AnimatorController;
class AssetFiles;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

/// How a ring is put together, as a file such as assets/tunables/board/ring.json describes it.
/// Each Build makes one under an inactive root, to be activated after its Construct.
class ItemViewTemplate {
public:
    ItemViewTemplate(const Engine::AssetFiles& files, const std::string& name);

    DefaultItemView& BuildDefault(Engine::SceneObject& parent) const;
    QuestionItemView& BuildQuestion(Engine::SceneObject& parent) const;

private:
    ItemViewBase::Parts BuildParts(Engine::SceneObject& root) const;

    ItemViewBase::Tunables tunables;
    QuestionItemView::Reveal reveal;
    std::shared_ptr<const Engine::AnimatorController> animator;
    std::shared_ptr<const Engine::ParticleEffect> fallEffect;
    std::shared_ptr<const Engine::Mesh> shadow;
};

} // namespace Tolva::Gameplay
