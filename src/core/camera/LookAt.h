#pragma once

#include "contracts/gameplay/GameplaySettings.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace Tolva::Gameplay {
class IGameplaySettingsProvider;
}

namespace Tolva::Core {

class CameraController;

/// Keeps an interface object over an object of the board.
class LookAt final : public Engine::Component {
public:
    /// Whether the follower's canvas stands in the world or lies on the screen.
    enum class CanvasMode { Camera = 0, Overlay = 1 };

    struct ViewSettings {
        Gameplay::DimensionsType dimensionsType = Gameplay::DimensionsType::Undefined;
        CanvasMode canvasMode = CanvasMode::Overlay;
        /// From the target, in the world.
        glm::vec3 lookAtOffset{0};
        /// Added last, in the canvas's space.
        glm::vec3 screenOffset{0};
        glm::vec3 scale{1};
    };

    explicit LookAt(std::vector<ViewSettings> viewSettings) : viewSettings(std::move(viewSettings)) {}
    /// Throws std::out_of_range when no view settings are meant for the board's dimensions.
    void Construct(const CameraController& camera, const Gameplay::IGameplaySettingsProvider& settingsProvider);

    /// Null when there is none, or it has been destroyed; the follower then stays where it is.
    Engine::SceneObject* Target() const;
    void SetTarget(Engine::SceneObject* target);

private:
    void LateUpdate() override;

    std::vector<ViewSettings> viewSettings;
    ViewSettings currentSettings;
    Engine::Handle<Engine::SceneObject> lookAtObject;
    const CameraController* cameraController = nullptr;
};

} // namespace Tolva::Core
