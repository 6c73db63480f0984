#pragma once

#include "app/states/States.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace Tolva::App {

/// Makes states, each the way that the installer has said.
class GameStatesFactory {
public:
    template <typename TState>
    void Bind(std::function<std::unique_ptr<TState>()> make) {
        makers[typeid(TState)] = std::move(make);
    }

    /// A new object at each call. Throws std::out_of_range for a state that was not bound.
    template <typename TState>
    std::unique_ptr<TState> CreateState() const {
        return std::unique_ptr<TState>(static_cast<TState*>(makers.at(typeid(TState))().release()));
    }

private:
    std::map<std::type_index, std::function<std::unique_ptr<IExitableState>()>> makers;
};

} // namespace Tolva::App
