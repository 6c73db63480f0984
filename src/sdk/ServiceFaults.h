#pragma once

#include "engine/platform/SettingsSection.h"
#include "engine/runtime/Waits.h"

namespace Tolva::Sdk {

/// The settings that make a local service slow or failing.
struct ServiceFaults {
    void Read(Engine::SettingsSection& section) {
        section.ReadSeconds("latency", latency);
        section.Read("fails", fails);
    }

    /// Finishes on a later frame, once the latency has passed.
    Engine::Task<> WaitForAnswer() const { return Engine::Delay(latency, Engine::TimeKind::Real); }

    double latency = 0.0; ///< In seconds.
    bool fails = false;
};

} // namespace Tolva::Sdk
