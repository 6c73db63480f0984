/*
 * Builds the two halves of the skin preview from the "preview" section of the ground's tunables: a
 * camera and the renderer that holds the ring. They meet on the layer named there, which the
 * camera's mask lets through and the renderer gives to its ring. The camera comes first, since the
 * renderer's services refer to it.
 */
#include "engine/assets/AssetFiles.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Json.h"
#include "engine/scene/World.h"
#include "gameplay/board/ground/SkinPreviewCamera.h"
#include "gameplay/board/ground/SkinPreviewRenderer.h"

namespace Tolva::Gameplay {
namespace {

constexpr float CAMERA_DISTANCE = 10;
/// A ring stands on its origin, and the camera looks at its middle.
constexpr float HALF_RING_HEIGHT = 0.185f;

Engine::Json ReadConfig(const Engine::AssetFiles& files) {
    return files.ReadJson("tunables/ground.json").at("preview");
}

} // namespace

SkinPreviewCamera& CreateSkinPreviewCamera(Engine::SceneObject& parent, const Engine::AssetFiles& files) {
    const Engine::Json config = ReadConfig(files);
    Engine::SceneObject& root = parent.CreateInactiveChild("Skin preview camera");
    const glm::quat downwards = Engine::FromEuler({-config.at("elevation").get<float>(), 0, 0});
    root.GetTransform().SetRotation(downwards);
    // Steps back along the camera's own z axis, so that it faces the origin: an elevation of 30
    // puts it at about (0, 5, 8.66).
    root.GetTransform().SetPosition(downwards * glm::vec3(0, 0, CAMERA_DISTANCE));

    auto& camera = root.Add<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetClearColor({0, 0, 0, 0});
    camera.SetLayerMask(Engine::MaskOf(root.GetWorld().LayerNamed(config.at("previewLayerName").get<std::string>())));
    auto& previewCamera = root.Add<SkinPreviewCamera>(config.at("viewSize").get<float>());
    root.SetActive(true); // Wakes it.
    // By now `Awake` has made the texture, so it can be handed out before the first `Enable`.
    root.SetActive(false);
    return previewCamera;
}

SkinPreviewRenderer& CreateSkinPreviewRenderer(Engine::SceneObject& parent, const Engine::AssetFiles& files,
                                               const SkinPreviewRenderer::Services& services) {
    const Engine::Json config = ReadConfig(files);
    Engine::SceneObject& root = parent.CreateInactiveChild("Skin preview");
    Engine::SceneObject& content = root.CreateChild("Content");
    // Lowers the ring to span -0.185 to 0.185, with its middle at the origin.
    content.GetTransform().SetPosition(-Engine::UP * HALF_RING_HEIGHT);
    auto& renderer = root.Add<SkinPreviewRenderer>(content, config.at("previewLayerName").get<std::string>(),
                                                   config.at("colorId").get<int>());
    renderer.Construct(services);
    // `OnEnable` subscribes through the services, so they must be set before this.
    root.SetActive(true);
    return renderer;
}

} // namespace Tolva::Gameplay
