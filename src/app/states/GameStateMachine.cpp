/*
 * Makes the five launch states through the factory and files each under its type, the key that
 * GetState looks up.
 */
#include "app/states/GameStateMachine.h"

#include "app/states/BootState.h"
#include "app/states/GameStatesFactory.h"
#include "app/states/LoadGameState.h"
#include "app/states/MigrationState.h"
#include "app/states/PreloadGameDataState.h"

namespace Tolva::App {

// The fold runs left to right; emplace leaves a state that is already there.
template <typename... TStates>
void GameStateMachine::CreateStates() {
    (states.emplace(typeid(TStates), gameStatesFactory.CreateState<TStates>()), ...);
}

void GameStateMachine::Initialize() {
    CreateStates<BootState, PreloadGameDataState, LoadGameState, MigrationState, GameLoopState>();
}

} // namespace Tolva::App
