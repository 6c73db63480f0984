#pragma once

#include "engine/platform/DeviceSettings.h"

#include <filesystem>
#include <optional>

namespace Tolva::App {

/// The settings file: a section for each thing that can be set. docs/settings.md lists the keys.
struct Settings {
    Engine::DeviceSettings device;

    void Read(Engine::SettingsSection& section);

    /// Reads the given file, or else the user's own, which may be absent.
    /// Throws std::runtime_error with a line that names the file and what is wrong in it.
    static Settings Load(const std::optional<std::filesystem::path>& file);
};

} // namespace Tolva::App
