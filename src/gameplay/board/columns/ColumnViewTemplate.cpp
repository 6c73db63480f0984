/*
 * Reads a column's description once and builds columns from it. The constructors load the stick,
 * box size, effects and picture, which later builds reuse. Each Build method makes an inactive
 * root, has BuildParts hang the tap box, stick, effects and ring root on it, and adds the view
 * last, because the view is given references to those parts. The caller must finish its Construct
 * calls before it activates the root.
 */
#include "gameplay/board/columns/ColumnViewTemplate.h"

#include "core/effects/VfxPlayer.h"
#include "core/effects/VfxPlayerWithCallback.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Json.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/board/BoardAssets.h"

namespace Tolva::Gameplay {

ColumnViewTemplate::ColumnViewTemplate(const Engine::AssetFiles& files, std::string_view name,
                                       const ColumnSettings& settings, Device::IOnDemandRendering& onDemandRendering)
    : ColumnViewTemplate(files.ReadJson(name), files, settings, onDemandRendering) {}

// The entries are read for each kind of column, so a plain column's file also needs
// `inactiveStick` and `activeStickSpawnEffect`, which only BuildExtra uses.
ColumnViewTemplate::ColumnViewTemplate(const Engine::Json& description, const Engine::AssetFiles& files,
                                       const ColumnSettings& settings, Device::IOnDemandRendering& onDemandRendering)
    : settings(settings), onDemandRendering(onDemandRendering), stick(files, description.at("stick")),
      colliderSize(description.at("colliderSize").get<glm::vec3>()),
      confetti(LoadEffect(files, description.at("confettiEffect"))),
      stars(LoadEffect(files, description.at("starsEffect"))),
      spawnEffect(LoadEffect(files, description.at("activeStickSpawnEffect"))),
      emptyPlace(std::make_shared<Engine::Sprite>(
          Engine::Svg(files.Read(description.at("inactiveStick").at("picture").get<std::string>())))),
      emptyPlaceSize(description.at("inactiveStick").at("size")) {}

DefaultColumnView& ColumnViewTemplate::BuildDefault(Engine::SceneObject& parent) const {
    // Inactive, so that the view cannot start before it has its presenter.
    Engine::SceneObject& root = parent.CreateInactiveChild("Column");
    return root.Add<DefaultColumnView>(BuildParts(root));
}

QuestionColumnView& ColumnViewTemplate::BuildQuestion(Engine::SceneObject& parent) const {
    Engine::SceneObject& root = parent.CreateInactiveChild("Question column");
    return root.Add<QuestionColumnView>(BuildParts(root));
}

ExtraColumnView& ColumnViewTemplate::BuildExtra(Engine::SceneObject& parent) const {
    Engine::SceneObject& root = parent.CreateInactiveChild("Extra column");
    const ColumnViewBase::Parts parts = BuildParts(root);

    Engine::SceneObject& place = root.CreateChild("Empty place");
    place.GetTransform().SetLocalRotation(Engine::FromEuler({-90, 0, 0}));
    // The single size fills both sides, so 1.5 would give a square of 1.5 by 1.5.
    place.Add<Engine::SpriteRenderer>(
        Engine::SpriteRenderer::Look{.sprite = emptyPlace, .size = glm::vec2(emptyPlaceSize)});

    // The effect plays on start, so it is kept inactive until ExtraColumnView::UpdateStick
    // switches it on.
    Engine::SceneObject& spawn = root.CreateInactiveChild("Spawn effect");
    Engine::ParticleSystem::AddTo(spawn, spawnEffect).PlayOnStart();
    // The column's ordinary stick serves as the active one, shown or hidden as a whole.
    return root.Add<ExtraColumnView>(
        parts, ExtraColumnView::ExtraParts{place, parts.stick.Object(), spawn, root.CreateChild("Button place")});
}

ColumnViewBase::Parts ColumnViewTemplate::BuildParts(Engine::SceneObject& root) const {
    // The box sits on the root itself because the view looks it up on its own object when it sizes
    // it.
    root.Add<Engine::BoxCollider>(colliderSize);
    StickView& stickView = stick.Build(root);
    stickView.Construct(settings);

    Engine::SceneObject& confettiObject = root.CreateChild("Confetti");
    Engine::ParticleSystem* colored = &Engine::ParticleSystem::AddTo(confettiObject, confetti);
    auto& confettiPlayer = confettiObject.Add<Core::VfxPlayerWithCallback>(std::vector{colored});
    confettiPlayer.Construct(onDemandRendering);

    Engine::SceneObject& starsObject = root.CreateChild("Stars");
    auto& starsPlayer = starsObject.Add<Core::VfxPlayer>(Engine::ParticleSystem::AddTo(starsObject, stars));
    return {stickView, root.CreateChild("Rings").GetTransform(), confettiPlayer, starsPlayer};
}

} // namespace Tolva::Gameplay
