/*
 * Runs one start-up step as a coroutine: storage, then inventory, then the skin providers one at a
 * time. A std::exception from any of them skips what is left, is logged and reported, and control
 * still reaches the change to MigrationState.
 */
#include "app/states/PreloadGameDataState.h"

#include "app/states/GameStateMachine.h"
#include "app/states/MigrationState.h"
#include "contracts/core/IStorageService.h"
#include "contracts/economy/IInventoryService.h"
#include "core/logging/DevLog.h"
#include "gameplay/board/skins/ISkinProvider.h"
#include "sdk/crashreporting/ICrashReporting.h"

namespace Tolva::App {

Engine::Task<> PreloadGameDataState::EnterAsync() {
    try {
        ConfigureStore();
        co_await ConfigureSkins();
    } catch (const std::exception& exception) {
        Core::DevLog::LogException(exception);
        crashReporting.LogException(exception);
    }
    // Outside the try block, so both outcomes get here and an exception from the change itself is
    // not caught above.
    gameStateMachine.Enter<MigrationState>();
}

void PreloadGameDataState::ConfigureStore() {
    storageService.Configure();
    inventoryService.Configure();
}

Engine::Task<> PreloadGameDataState::ConfigureSkins() {
    for (Gameplay::ISkinsProviderConfigurator* provider : skinProviders) {
        co_await provider->Configure();
    }
}

} // namespace Tolva::App
