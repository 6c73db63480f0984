/*
 * Chooses one set of view settings for the board's dimensions, then places its object by the
 * target's position in every LateUpdate. Construct must succeed before a target is followed, as it
 * supplies both the offsets and the camera.
 */
#include "core/camera/LookAt.h"

#include "contracts/gameplay/IGameplaySettingsProvider.h"
#include "core/camera/CameraController.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Tolva::Core {

void LookAt::Construct(const CameraController& camera, const Gameplay::IGameplaySettingsProvider& settingsProvider) {
    // The first match wins, so a second entry for the same dimensions has no effect.
    const auto found =
        std::ranges::find(viewSettings, settingsProvider.Settings().dimensionsType, &ViewSettings::dimensionsType);
    if (found == viewSettings.end()) {
        throw std::out_of_range("\"" + Object().Name() + "\" has no view settings for the board's dimensions");
    }
    cameraController = &camera;
    currentSettings = *found;
    GetTransform().SetLocalScale(currentSettings.scale);
}

Engine::SceneObject* LookAt::Target() const {
    return lookAtObject.Get();
}

void LookAt::SetTarget(Engine::SceneObject* target) {
    lookAtObject.Reset();
    if (target != nullptr) {
        lookAtObject = *target;
    }
}

void LookAt::LateUpdate() {
    // The handle is also empty once the target has been destroyed, so this test must come before
    // the position is read.
    if (!lookAtObject) {
        return;
    }
    const glm::vec3 point = lookAtObject->GetTransform().Position() + currentSettings.lookAtOffset;
    switch (currentSettings.canvasMode) {
    case CanvasMode::Camera:
        GetTransform().SetPosition(point + currentSettings.screenOffset);
        return;
    case CanvasMode::Overlay:
        // The screen offset is added after the projection, so it keeps its size on screen however
        // far the target is.
        GetTransform().SetPosition(cameraController->MainCamera().WorldToScreenPoint(point) +
                                   currentSettings.screenOffset);
        return;
    }
    // Reached only by a value outside the enum, since both modes return above.
    throw std::out_of_range("Unknown canvas mode");
}

} // namespace Tolva::Core
