#pragma once

#include "engine/platform/SettingsSection.h"

#include <optional>
#include <string>

namespace Tolva::Sdk {

/// The settings' "ads" section: how the local mediation service behaves.
struct LocalMediationSettings {
    /// What a real service would need. The local one takes any, and writes it nowhere.
    std::string sdkKey;
    double latency = 0.2; ///< Seconds for each load.
    double revenue = 0.0; ///< US dollars for each impression.
    bool noFill = false;
    bool noConnection = false;
    bool displayFailure = false;
    bool startFailure = false;
    std::optional<bool> tablet; ///< In place of a guess from the screen's shape.

    void Read(Engine::SettingsSection& section) {
        section.Read("sdk_key", sdkKey);
        section.ReadSeconds("latency", latency);
        section.Read("revenue", revenue);
        section.Read("no_fill", noFill);
        section.Read("no_connection", noConnection);
        section.Read("display_failure", displayFailure);
        section.Read("start_failure", startFailure);
        section.Read("tablet", tablet);
    }
};

} // namespace Tolva::Sdk
