#pragma once

#include "engine/runtime/Task.h"

namespace Tolva::Core {

/// A service whose start the start-up sequence awaits.
class IServiceInitialize {
public:
    virtual ~IServiceInitialize() = default;

    virtual Engine::Task<> Initialize() = 0;
};

} // namespace Tolva::Core
