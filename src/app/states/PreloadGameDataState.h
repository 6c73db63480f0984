/*
 * Declares a start-up state whose work is a coroutine held in the state's own task scope. Enter
 * starts it without awaiting it, and the coroutine itself asks the state machine for the next
 * state. Services and providers are referred to, not owned, so they must outlive the state.
 */
#pragma once

#include "app/states/States.h"
#include "engine/runtime/Task.h"

#include <utility>
#include <vector>

namespace Tolva::Core {
class IStorageService;
}

namespace Tolva::Economy {
class IInventoryService;
}

namespace Tolva::Gameplay {
class ISkinsProviderConfigurator;
}

namespace Tolva::Sdk {
class ICrashReporting;
}

namespace Tolva::App {

class GameStateMachine;

/// Prepares the catalogue, the inventory and the selected skins. Whatever fails, start-up goes on.
class PreloadGameDataState final : public IState {
public:
    PreloadGameDataState(GameStateMachine& gameStateMachine, Core::IStorageService& storageService,
                         Economy::IInventoryService& inventoryService,
                         std::vector<Gameplay::ISkinsProviderConfigurator*> skinProviders,
                         Sdk::ICrashReporting& crashReporting)
        : gameStateMachine(gameStateMachine), storageService(storageService), inventoryService(inventoryService),
          skinProviders(std::move(skinProviders)), crashReporting(crashReporting) {}

    void Enter() override { tasks.Start(EnterAsync()); }
    void Exit() override {}

private:
    Engine::Task<> EnterAsync();
    void ConfigureStore();
    Engine::Task<> ConfigureSkins();

    GameStateMachine& gameStateMachine;
    Core::IStorageService& storageService;
    Economy::IInventoryService& inventoryService;
    // Not owned. Configured in this order and dereferenced without a check, so no entry may be
    // null.
    std::vector<Gameplay::ISkinsProviderConfigurator*> skinProviders;
    Sdk::ICrashReporting& crashReporting;
    // Declared last and so destroyed first, while the provider list that the coroutine walks still
    // exists.
    Engine::TaskScope tasks;
};

} // namespace Tolva::App
