#pragma once

#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Task.h"

#include <string>

namespace Tolva::Engine {
class MainThreadDispatcher;
}

namespace Tolva::Sdk {
class IAttributionSdk;
}

namespace Tolva::Analytics {

class IAdjustIdConfig;

/// Starts the attribution SDK, and carries the device id that it assigns to the main thread.
class AdjustConfigurator {
public:
    AdjustConfigurator(Sdk::IAttributionSdk& sdk, std::string appToken, IAdjustIdConfig& adjustIdConfig,
                       const Engine::MainThreadDispatcher& dispatcher);

private:
    Engine::Lifetime lifetime;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Analytics
