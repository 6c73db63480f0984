/*
 * Builds the camera object from a JSON description, placing it first and then adding the camera
 * and its controller. The object is created inactive and switched on last, because the
 * controller's Awake looks up the camera beside it and reads the rendering settings given through
 * Construct.
 */
#include "core/camera/CameraController.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Json.h"
#include "engine/scene/SceneObject.h"

namespace Tolva::Core {

CameraController& CreateCamera(Engine::SceneObject& parent, const Engine::AssetFiles& files, std::string_view name,
                               const Device::IRenderingSettings& renderingSettings) {
    const Engine::Json description = files.ReadJson(name);
    Engine::SceneObject& object = parent.CreateInactiveChild("Camera");
    const glm::quat rotation = Engine::FromEuler({-description.at("elevation").get<float>(), 0, 0});
    object.GetTransform().SetRotation(rotation);
    // Rotating the offset along with the camera keeps the origin on its view axis at any
    // elevation. The length stays equal to the distance, which the controller later measures from
    // this position; elevation 0 and distance 10 give (0, 0, 10).
    object.GetTransform().SetPosition(rotation * glm::vec3(0, 0, description.at("distance").get<float>()));

    auto& camera = object.Add<Engine::Camera>();
    camera.SetOrthographic(description.at("orthographic"));
    camera.SetClearColor(description.at("clearColor"));
    camera.SetLightDirection(description.at("towardsLight"));

    const CameraController::Framing framing{.referenceSize = description.at("referenceSize"),
                                            .sideMarginHorizontal = description.at("sideMarginHorizontal"),
                                            .sideMarginVertical = description.at("sideMarginVertical")};
    auto& controller = object.Add<CameraController>(framing);
    controller.Construct(renderingSettings);
    object.SetActive(true);
    return controller;
}

} // namespace Tolva::Core
