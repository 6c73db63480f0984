#pragma once

#include "engine/runtime/Event.h"

namespace Tolva::Device {

/// The screen on which the player writes to the support team.
class ISupportService {
public:
    virtual ~ISupportService() = default;

    /// Raised inside `OpenSupport`.
    virtual const Engine::Event<>& Opened() const = 0;
    virtual const Engine::Event<>& Closed() const = 0;

    virtual void OpenSupport() = 0;
};

} // namespace Tolva::Device
