#pragma once

#include "contracts/core/IPrefsPersistence.h"

#include <functional>
#include <string>

namespace Tolva::Core {

/// Runs an action once for each install, and remembers that under the key `Id`.
class OneTimeInvoker {
public:
    OneTimeInvoker(IPrefsPersistence& persistence, std::string id, std::function<void()> action);

    const std::string& Id() const { return id; }
    bool IsMethodInvokedInCurrentSession() const { return invokedInCurrentSession; }

    /// An action that throws leaves no marker, and runs again at the next call.
    void Invoke();

private:
    IPrefsPersistence& persistence;
    std::string id;
    std::function<void()> action;
    bool invokedInCurrentSession = false;
};

} // namespace Tolva::Core
