#pragma once

#include "gameplay/board/columns/ColumnViews.h"
#include "gameplay/board/sticks/StickViewTemplate.h"

#include <memory>
#include <string_view>

namespace Tolva::Engine {
class Sprite;
}

namespace Tolva::Gameplay {

/// How a column is put together, as a file such as assets/tunables/board/column.json describes it. It must outlive its
/// columns' objects. Each Build makes one under an inactive root, to be activated after its Construct.
class ColumnViewTemplate {
public:
    ColumnViewTemplate(const Engine::AssetFiles& files, std::string_view name, const ColumnSettings& settings,
                       Device::IOnDemandRendering& onDemandRendering);

    DefaultColumnView& BuildDefault(Engine::SceneObject& parent) const;
    QuestionColumnView& BuildQuestion(Engine::SceneObject& parent) const;
    ExtraColumnView& BuildExtra(Engine::SceneObject& parent) const;

private:
    ColumnViewTemplate(const Engine::Json& description, const Engine::AssetFiles& files, const ColumnSettings& settings,
                       Device::IOnDemandRendering& onDemandRendering);

    ColumnViewBase::Parts BuildParts(Engine::SceneObject& root) const;

    const ColumnSettings& settings;
    Device::IOnDemandRendering& onDemandRendering;
    StickViewTemplate stick;
    glm::vec3 colliderSize;
    std::shared_ptr<const Engine::ParticleEffect> confetti;
    std::shared_ptr<const Engine::ParticleEffect> stars;
    std::shared_ptr<const Engine::ParticleEffect> spawnEffect;
    std::shared_ptr<const Engine::Sprite> emptyPlace;
    float emptyPlaceSize;
};

} // namespace Tolva::Gameplay
