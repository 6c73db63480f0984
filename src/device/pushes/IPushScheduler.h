#pragma once

#include "engine/runtime/Task.h"

namespace Tolva::Device {

/// Decides which notifications exist and when they fire.
class IPushScheduler {
public:
    virtual ~IPushScheduler() = default;

    /// True only while pushes are allowed.
    virtual bool IsInitialized() const = 0;
    /// May ask the player for the permission.
    virtual Engine::Task<> Initialize() = 0;
};

} // namespace Tolva::Device
