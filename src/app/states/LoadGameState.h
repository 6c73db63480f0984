#pragma once

#include "app/states/States.h"

namespace Tolva::Ads {
class IAdsController;
}

namespace Tolva::Device {
class IRenderingSettings;
}

namespace Tolva::Engine {
class SceneManager;
}

namespace Tolva::App {

class GameStateMachine;

/// Asks for the two scenes of play, which load when the next frame begins, and moves on at once.
class LoadGameState final : public IState {
public:
    LoadGameState(GameStateMachine& gameStateMachine, Engine::SceneManager& sceneLoader)
        : gameStateMachine(gameStateMachine), sceneLoader(sceneLoader) {}

    void Enter() override;
    void Exit() override {}

private:
    GameStateMachine& gameStateMachine;
    Engine::SceneManager& sceneLoader;
};

/// Where the machine stays while the game is played: from here on, the scenes drive everything.
class GameLoopState final : public IState {
public:
    GameLoopState(GameStateMachine& gameStateMachine, Ads::IAdsController& adsController,
                  Device::IRenderingSettings& renderingSettings)
        : gameStateMachine(gameStateMachine), adsController(adsController), renderingSettings(renderingSettings) {}

    void Enter() override {}
    void Exit() override {}

private:
    [[maybe_unused]] GameStateMachine& gameStateMachine;
    [[maybe_unused]] Ads::IAdsController& adsController;
    [[maybe_unused]] Device::IRenderingSettings& renderingSettings;
};

} // namespace Tolva::App
