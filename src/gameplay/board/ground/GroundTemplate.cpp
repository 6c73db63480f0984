/*
 * Builds the ground's objects from the tunables: the content with its floor, the level effect, and
 * the `Ground` component that refers to both. The root stays inactive until the component has its
 * services; activating it leaves the effect switched off, for `Ground::PlayEffect` to wake.
 */
#include "core/effects/VfxPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Json.h"
#include "gameplay/board/BoardAssets.h"
#include "gameplay/board/ground/Ground.h"
#include "gameplay/board/skins/TurnedShape.h"

namespace Tolva::Gameplay {
namespace {

/// Reaches beyond the shadows of the largest board.
constexpr float FLOOR_RADIUS = 20;

} // namespace

Ground& CreateGround(Engine::SceneObject& parent, const Engine::AssetFiles& files, const Ground::Services& services) {
    const Engine::Json config = files.ReadJson("tunables/ground.json");
    std::vector<ContentViewSettings> contentSettings;
    for (const Engine::Json& entry : config.at("contentSettings")) {
        // Filled by position, so the order must match the fields of `ContentViewSettings`.
        contentSettings.push_back(
            {entry.at("DimensionsType"), entry.at("Position"), entry.at("Rotation"), entry.at("Scale")});
    }

    Engine::SceneObject& root = parent.CreateInactiveChild("Ground");
    Engine::SceneObject& content = root.CreateChild("Content");
    // Both profile points have a second coordinate of 0, so the floor is flat, out to
    // `FLOOR_RADIUS`.
    content.CreateChild("Floor").Add<Engine::MeshRenderer>(
        TurnedShape{.profile = {{0, 0}, {FLOOR_RADIUS, 0}}, .lobes = 8}.Build(),
        std::make_shared<Engine::Material>(
            Engine::Material{.shader = Engine::Shader::ShadowCatcher, .color = config.at("shadowColor")}));

    Engine::SceneObject& effect = root.CreateInactiveChild("Level effect");
    auto& levelEffect =
        effect.Add<Core::VfxPlayer>(Engine::ParticleSystem::AddTo(effect, LoadEffect(files, config.at("levelEffect"))));

    auto& ground = root.Add<Ground>(Ground::Parts{levelEffect, content}, std::move(contentSettings));
    ground.Construct(services);
    // `Ground::Awake` reads the services, so `Construct` must come first.
    root.SetActive(true);
    return ground;
}

} // namespace Tolva::Gameplay
