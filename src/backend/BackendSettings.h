#pragma once

#include "engine/net/Uri.h"

#include <optional>
#include <string>

namespace Tolva::Engine {
class SettingsSection;
}

namespace Tolva::Backend {

/// Neither has a built-in value, and without both nothing is sent.
struct BackendSettings {
    void Read(Engine::SettingsSection& section);

    /// Ends in "/". It is https, or http on this machine.
    std::optional<Engine::Uri> baseUrl;
    /// A secret.
    std::string token;
};

} // namespace Tolva::Backend
