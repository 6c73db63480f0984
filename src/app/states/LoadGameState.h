#pragma once

#include "app/states/States.h"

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
    void Enter() override {}
    void Exit() override {}
};

} // namespace Tolva::App
