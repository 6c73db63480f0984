#pragma once

#include "contracts/remoteconfig/IRemoteConfigValues.h"
#include "engine/runtime/Event.h"

namespace Tolva::RemoteConfig {

class IRemoteConfigService : public IRemoteConfigValues {
public:
    /// Raised when fetched values have been activated. Whoever caches a value reads it again.
    virtual const Engine::Event<>& RemoteConfigChanged() const = 0;
};

} // namespace Tolva::RemoteConfig
