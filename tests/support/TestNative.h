#pragma once

#include "device/native/NativeUtilities.h"
#include "engine/Host.h"
#include "sdk/native/LocalActivity.h"

namespace Tolva::Tests {

/// The real native bridge on a test engine's virtual machine.
struct TestNative {
    explicit TestNative(Engine::Host& host, const Sdk::NativeBridgeSettings& settings = {})
        : activity({host.application, host.system, host.screen, host.assets, host.runtime.Workers(),
                    host.deviceUniqueIdentifier},
                   settings),
          utilities(activity, host.deviceUniqueIdentifier) {}

    Sdk::LocalActivity activity;
    Device::NativeUtilities utilities;
};

} // namespace Tolva::Tests
