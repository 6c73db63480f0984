#pragma once

#include "app/states/States.h"
#include "core/logging/LogTypes.h"

#include <utility>
#include <vector>

namespace Tolva::Core {
class IMigration;
}

namespace Tolva::Sdk {
class ICrashReporting;
}

namespace Tolva::App {

class GameStateMachine;

/// Runs the one-time migrations in order. One that fails is reported, and tries again at the next launch.
class MigrationState final : public IState {
public:
    MigrationState(GameStateMachine& gameStateMachine, std::vector<Core::IMigration*> migrations,
                   Sdk::ICrashReporting& crashReporting)
        : gameStateMachine(gameStateMachine), migrations(std::move(migrations)), crashReporting(crashReporting) {}

    void Enter() override;
    void Exit() override {}

private:
    void Run();

    GameStateMachine& gameStateMachine;
    std::vector<Core::IMigration*> migrations;
    Sdk::ICrashReporting& crashReporting;
    Core::LogCategory logCategory{"migration"};
};

} // namespace Tolva::App
