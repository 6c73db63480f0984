#pragma once

#include "contracts/core/IMigration.h"
#include "core/migrations/OneTimeInvoker.h"

#include <string>

namespace Tolva::Core {

/// A migration that leaves a marker in the store once its action has run.
class MigrationBase : public IMigration {
public:
    MigrationBase(const MigrationBase&) = delete;
    MigrationBase& operator=(const MigrationBase&) = delete;

    void Run() override { invoker.Invoke(); }

    /// The marker's key.
    const std::string& Id() const { return invoker.Id(); }
    bool IsMigrationOccurredInCurrentSession() const { return invoker.IsMethodInvokedInCurrentSession(); }

protected:
    MigrationBase(IPrefsPersistence& persistence, const std::string& migrationId)
        : invoker(persistence, "migrations." + migrationId, [this] { Migration(); }) {}

    virtual void Migration() = 0;

private:
    OneTimeInvoker invoker;
};

} // namespace Tolva::Core
