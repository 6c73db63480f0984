#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Tolva::Engine {
class Camera;
}

namespace Tolva::Gameplay {

/// Turns each press that the interface does not take into a Touch of whatever lies under it.
class InputController final : public Engine::Component {
    void Start() override;
    void Update() override;

    Engine::Handle<Engine::Camera> mainCamera;
};

} // namespace Tolva::Gameplay
