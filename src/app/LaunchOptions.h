#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Tolva::App {

/// What the command line says.
struct LaunchOptions {
    enum class Program { Game, Driver };

    std::filesystem::path dataDirectory;
    std::optional<std::filesystem::path> settingsFile;
    std::optional<glm::ivec2> size;
    bool isEditor = false;
    /// The notification that the game was launched from.
    std::optional<int> notificationId;
    std::string link;
    /// Only the driver takes one.
    std::uint64_t seed = 1;

    /// Nothing when it has answered --help or --version. Throws std::runtime_error, with one line, for a bad flag.
    static std::optional<LaunchOptions> Parse(Program program, int argc, const char* const* argv);
};

} // namespace Tolva::App
