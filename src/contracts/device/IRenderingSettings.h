#pragma once

#include "engine/runtime/Event.h"

namespace Tolva::Device {

/// Which costly effects the camera may use on this device.
class IRenderingSettings {
public:
    virtual ~IRenderingSettings() = default;

    virtual bool IsAmbientOcclusionAvailable() const = 0;
    virtual bool IsFxaaAvailable() const = 0;
    virtual bool IsShadowsAvailable() const = 0;
    virtual const Engine::Event<>& SettingsChanged() const = 0;

    /// Called once, before any other step of the start-up.
    virtual void Configure() = 0;
};

} // namespace Tolva::Device
