/*
 * Requests the gameplay scene and the UI scene, then enters GameLoopState within the same call.
 */
#include "app/states/LoadGameState.h"

#include "app/states/GameStateMachine.h"
#include "core/scenes/SceneIdentifier.h"
#include "core/scenes/SceneLoaderExtensions.h"

namespace Tolva::App {

void LoadGameState::Enter() {
    using Core::SceneLoaderExtensions::LoadScene;
    LoadScene(sceneLoader, Core::SceneIdentifiers::Gameplay, Engine::LoadSceneMode::Single);
    // Additive, as Single would replace the gameplay scene that the UI builds on.
    LoadScene(sceneLoader, Core::SceneIdentifiers::Ui, Engine::LoadSceneMode::Additive);
    gameStateMachine.Enter<GameLoopState>();
}

} // namespace Tolva::App
