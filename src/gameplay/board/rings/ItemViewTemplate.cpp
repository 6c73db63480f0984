/*
 * Reads a ring's description from JSON once, then builds ring objects from it. The constructor
 * loads the tunables, the animator, the effects and the shadow mesh, and each Build call assembles
 * a new object tree from them. Both kinds of ring have the same parts; the question ring also
 * receives the reveal settings.
 */
#include "gameplay/board/rings/ItemViewTemplate.h"

#include "core/effects/VfxPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Json.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/board/BoardAssets.h"
#include "gameplay/board/rings/ItemAnimationDisabler.h"
#include "gameplay/board/skins/BoardMeshes.h"

namespace Tolva::Gameplay {
namespace {

ItemViewBase::Motion ReadMotion(const Engine::Json& json) {
    return {json.at("duration").get<float>(), json.at("ease").get<Engine::Ease>()};
}

} // namespace

// Apart from showInterval, each key read here is required, as at throws on a missing one. The
// reveal keys are needed even in a file that serves default rings alone.
ItemViewTemplate::ItemViewTemplate(const Engine::AssetFiles& files, const std::string& name)
    : shadow(BoardMeshes::RingShadow()) {
    const Engine::Json json = files.ReadJson(name);
    tunables = {.raiseAnimation = ReadMotion(json.at("raiseAnimation")),
                .raiseBeforeMoveAnimation = ReadMotion(json.at("raiseBeforeMoveAnimation")),
                .moveAnimation = ReadMotion(json.at("moveAnimation")),
                .dropAnimation = ReadMotion(json.at("dropAnimation")),
                .spinRotationAngle = json.at("spinRotationAngle"),
                .sequenceDelayAnimation = json.at("sequenceDelayAnimation"),
                .showAnimationTime = json.at("showAnimationTime"),
                .dropAnimationOffset = json.at("dropAnimationOffset")};
    // Without this key showInterval keeps the default it got when the braces above left it out.
    if (json.contains("showInterval")) {
        tunables.showInterval = json.at("showInterval").get<float>();
    }
    reveal = {json.at("changeMaterialAnimationTime"), LoadEffect(files, json.at("revealEffect"))};
    animator = LoadAnimator(files, json.at("animator"));
    fallEffect = LoadEffect(files, json.at("fallEffect"));
}

DefaultItemView& ItemViewTemplate::BuildDefault(Engine::SceneObject& parent) const {
    Engine::SceneObject& root = parent.CreateInactiveChild("Ring");
    return root.Add<DefaultItemView>(BuildParts(root), tunables);
}

QuestionItemView& ItemViewTemplate::BuildQuestion(Engine::SceneObject& parent) const {
    Engine::SceneObject& root = parent.CreateInactiveChild("Question ring");
    return root.Add<QuestionItemView>(BuildParts(root), tunables, reveal);
}

// The shadow and the dust hang directly under the root, beside the body, so that clips on the body
// do not carry them along.
ItemViewBase::Parts ItemViewTemplate::BuildParts(Engine::SceneObject& root) const {
    // Tweens move the root, clips move the body, and the skin turns the model.
    Engine::SceneObject& body = root.CreateChild("Body");
    auto& itemAnimator = body.Add<Engine::Animator>(animator);
    // Added disabled, so that it does not drive the body until something enables it.
    itemAnimator.SetEnabled(false);
    body.Add<ItemAnimationDisabler>();
    Engine::SceneObject& model = body.CreateChild("Model");

    Engine::SceneObject& shade = root.CreateChild("Shadow");
    // The shadow mesh stands upright in the XY plane, and this lays it flat: its point (0.5, 0,
    // 0.012) lands at (0.5, 0.012, 0), just above the root's origin.
    shade.GetTransform().SetLocalRotation(Engine::FromEuler({-90, 0, 0}));

    Engine::SceneObject& dust = root.CreateChild("Dust");
    // The shade gets its mesh but no material yet, and the model's renderer gets neither.
    return {.rotationTransform = model.GetTransform(),
            .shadowTransform = shade.GetTransform(),
            .shadowMeshRenderer = shade.Add<Engine::MeshRenderer>(shadow, nullptr),
            .meshRenderer = model.Add<Engine::MeshRenderer>(),
            .itemAnimator = itemAnimator,
            .moveAnimationClip = animator->StateNamed("Move").clip,
            .placedAnimationClip = animator->StateNamed("Placed").clip,
            .fallEffect = dust.Add<Core::VfxPlayer>(Engine::ParticleSystem::AddTo(dust, fallEffect))};
}

} // namespace Tolva::Gameplay
