#pragma once

#include "core/camera/CameraController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Tolva::Core {

/// Gives the world canvas on its object the gameplay camera, when it starts.
class CanvasCameraBinding final : public Engine::Component {
public:
    void Construct(const CameraController& camera) {
        cameraController = &camera;
        canvas = &Object().Get<Engine::Canvas>();
    }

private:
    void Start() override { canvas->SetWorldCamera(cameraController->MainCamera()); }

    const CameraController* cameraController = nullptr;
    Engine::Canvas* canvas = nullptr;
};

} // namespace Tolva::Core
