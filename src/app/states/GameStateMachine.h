#pragma once

#include "app/states/States.h"

#include <map>
#include <memory>
#include <typeindex>
#include <utility>

namespace Tolva::App {

class GameStatesFactory;

/// Takes a launch through boot, preload, migration and scene loading to the game loop; each state enters the next.
class GameStateMachine {
public:
    explicit GameStateMachine(const GameStatesFactory& gameStatesFactory) : gameStatesFactory(gameStatesFactory) {}

    /// Makes all five states.
    void Initialize();

    /// Exits the active state, then enters the new one inside this call.
    template <typename TState>
    void Enter() {
        ChangeState<TState>().Enter();
    }

    template <typename TState, typename TPayload>
    void Enter(TPayload payload) {
        ChangeState<TState>().Enter(std::move(payload));
    }

    /// Throws std::out_of_range for a state that Initialize did not make.
    template <typename TState>
    TState& GetState() const {
        return static_cast<TState&>(*states.at(typeid(TState)));
    }

private:
    template <typename TState>
    TState& ChangeState() {
        if (activeState != nullptr) {
            activeState->Exit();
        }
        TState& state = GetState<TState>();
        activeState = &state;
        return state;
    }

    template <typename... TStates>
    void CreateStates();

    const GameStatesFactory& gameStatesFactory;
    IExitableState* activeState = nullptr;
    std::map<std::type_index, std::unique_ptr<IExitableState>> states;
};

} // namespace Tolva::App
