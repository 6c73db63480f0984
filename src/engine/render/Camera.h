#pragma once

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>

namespace Tolva::Engine {

class RenderTexture;
class World;

/// What a camera adds to its picture. Each costs nothing while it is off.
struct CameraEffects {
    bool hardShadows = false;
    bool fxaa = false;
    bool ambientOcclusion = false;
    /// The pass that FXAA and ambient occlusion run in: while it is off, so are they.
    bool postProcessLayer = true;

    bool operator==(const CameraEffects&) const = default;
};

/// Looks along its object's -Z axis, with +Y up, and draws while it is enabled: into its target texture, or else, if
/// it is the main camera, on the screen. Its depth range is fitted to what it sees, so there are no clipping planes to
/// set.
class Camera final : public Component {
public:
    /// The first enabled camera that draws on the screen, or null.
    static Camera* Main(World& world);

    bool IsOrthographic() const { return isOrthographic; }
    void SetOrthographic(bool value) { isOrthographic = value; }
    /// The vertical angle, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// Half the height that an orthographic camera sees.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }

    /// The layers that it sees.
    Engine::LayerMask LayerMask() const { return layerMask; }
    void SetLayerMask(Engine::LayerMask value) { layerMask = value; }
    const Color& ClearColor() const { return clearColor; }
    void SetClearColor(const Color& value) { clearColor = value; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> value) { targetTexture = std::move(value); }
    CameraEffects& Effects() { return effects; }
    const CameraEffects& Effects() const { return effects; }
    /// The unit vector towards the light, in world space.
    glm::vec3 LightDirection() const { return lightDirection; }
    void SetLightDirection(glm::vec3 towardsLight) { lightDirection = glm::normalize(towardsLight); }

    /// The size of the target texture, or else of the screen.
    glm::ivec2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float nearDistance, float farDistance) const;
    /// The height in world units that the picture covers at a distance in front of the camera.
    float ViewHeightAt(float distance) const;

    /// Pixels from the bottom left, and in z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPoint) const;
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool isOrthographic = false;
    float fieldOfView = 60;
    float orthographicSize = 5;
    Engine::LayerMask layerMask = ALL_LAYERS;
    Color clearColor{0, 0, 0, 1};
    std::shared_ptr<RenderTexture> targetTexture;
    CameraEffects effects;
    glm::vec3 lightDirection = glm::normalize(glm::vec3(-0.6f, 0.85f, 0.25f));
};

} // namespace Tolva::Engine
