/*
 * Zooms a camera so that a reference area plus its margins stays in view at any aspect. Every
 * update works out the height to show, turns it into a field of view or an orthographic size, and
 * writes it only when it differs by more than a small threshold. The device's rendering settings
 * feed the camera's effects on waking and after each change event. The settings must be handed
 * over before Awake reads them, and Awake must run before anything else here, since it finds the
 * camera that the rest dereferences.
 */
#include "core/camera/CameraController.h"

#include "contracts/device/IRenderingSettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <cmath>

namespace Tolva::Core {
namespace {

constexpr double PERSPECTIVE_ASPECT_LIMIT = 0.69;
constexpr double ORTHOGRAPHIC_ASPECT_LIMIT = 0.74;
constexpr float SMALLEST_CHANGE = 0.0001f;

} // namespace

void CameraController::SetVisibleSize(glm::vec2 size) {
    // HeightToShow adds the margins back, so they are taken off here. With margins of 0.1 and 0.5,
    // a size of 10 by 12 is stored as 9.8 by 11 and fitted as 10 by 12 again.
    framing.referenceSize = size - Margins();
    Fit();
}

void CameraController::SetShowsBoard(bool value) {
    const Engine::LayerMask backdrop = Engine::MaskOf(GetWorld().LayerNamed(BACKDROP_LAYER));
    const Engine::LayerMask board = Engine::MaskOf(Engine::Layer::Default) | Engine::MaskOf(Engine::Layer::Ui);
    // The backdrop is in both masks, so hiding the board never leaves the camera with nothing to
    // draw.
    attachedCamera->SetLayerMask(value ? backdrop | board : backdrop);
}

void CameraController::Awake() {
    attachedCamera = &Object().Get<Engine::Camera>();
    SetShowsBoard(true);
    ApplyRenderingSettings();
    settingsChanged = renderingSettings->SettingsChanged().Subscribe([this] { ApplyRenderingSettings(); });
}

void CameraController::ApplyRenderingSettings() {
    attachedCamera->Effects() = {.hardShadows = renderingSettings->IsShadowsAvailable(),
                                 .fxaa = renderingSettings->IsFxaaAvailable(),
                                 .ambientOcclusion = renderingSettings->IsAmbientOcclusionAvailable()};
}

void CameraController::Fit() {
    if (attachedCamera->IsOrthographic()) {
        FitOrthographicSize();
    } else {
        FitFieldOfView();
    }
}

void CameraController::FitFieldOfView() {
    const float distance = glm::length(GetTransform().Position());
    // Half the height over the distance is the tangent of half the angle: height 10 at distance 10
    // gives 2 * atan(0.5), about 53.13 degrees.
    const float fieldOfView = glm::degrees(2 * std::atan(HeightToShow(PERSPECTIVE_ASPECT_LIMIT) * 0.5f / distance));
    if (std::abs(attachedCamera->FieldOfView() - fieldOfView) > SMALLEST_CHANGE) {
        attachedCamera->SetFieldOfView(fieldOfView);
    }
}

void CameraController::FitOrthographicSize() {
    const float size = HeightToShow(ORTHOGRAPHIC_ASPECT_LIMIT) * 0.5f;
    if (std::abs(attachedCamera->OrthographicSize() - size) > SMALLEST_CHANGE) {
        attachedCamera->SetOrthographicSize(size);
    }
}

glm::vec2 CameraController::Margins() const {
    return 2.0f * glm::vec2(framing.sideMarginHorizontal, framing.sideMarginVertical);
}

float CameraController::HeightToShow(double widestNarrowAspect) const {
    const glm::vec2 area = framing.referenceSize + Margins();
    const float aspect = attachedCamera->Aspect();
    // Dividing the width by the aspect gives the height at which that width just fits. For an area
    // of 5.2 by 6, an aspect of 0.5 gives 10.4, while 0.8 is above either limit and gives 6.
    return static_cast<double>(aspect) > widestNarrowAspect ? area.y : area.x / aspect;
}

} // namespace Tolva::Core
