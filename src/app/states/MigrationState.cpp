/*
 * Runs the migrations in list order and then enters LoadGameState, even if some of them failed.
 */
#include "app/states/MigrationState.h"

#include "app/states/GameStateMachine.h"
#include "app/states/LoadGameState.h"
#include "contracts/core/IMigration.h"
#include "core/logging/DevLog.h"
#include "engine/runtime/ErrorLog.h"
#include "sdk/crashreporting/ICrashReporting.h"

#include <fmt/format.h>

namespace Tolva::App {

void MigrationState::Enter() {
    Run();
    gameStateMachine.Enter<LoadGameState>();
}

void MigrationState::Run() {
    int count = 0;
    for (Core::IMigration* migration : migrations) {
        // The try is inside the loop, so one failure doesn't stop the migrations after it.
        try {
            migration->Run();
            ++count;
        } catch (const std::exception& exception) {
            Core::DevLog::Error(logCategory, fmt::format("Migration {} failed", Engine::TypeName(typeid(*migration))));
            Core::DevLog::LogException(logCategory, exception);
            crashReporting.LogException(exception);
        }
    }
    // If one of three migrations throws, this logs 2/3.
    Core::DevLog::Info(logCategory, fmt::format("Successfully completed migrations: {}/{}", count, migrations.size()));
}

} // namespace Tolva::App
