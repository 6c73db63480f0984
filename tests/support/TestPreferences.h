#pragma once

#include "core/preferences/DevicePrefsPersistence.h"
#include "core/preferences/Preferences.h"
#include "engine/Host.h"

namespace Tolva::Tests {

/// The real preferences over a test engine's store. Making one counts as a launch; drop it before a Relaunch.
struct TestPreferences {
    explicit TestPreferences(Engine::Host& host)
        : persistence(host.store), preferences(persistence, host.clock, host.application.version) {}

    Core::DevicePrefsPersistence persistence;
    Core::Preferences preferences;
};

} // namespace Tolva::Tests
