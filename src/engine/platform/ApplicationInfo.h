#pragma once

#include <filesystem>
#include <string>

namespace Tolva::Engine {

/// What this launch of the application is.
struct ApplicationInfo {
    std::string name;
    /// Also the scheme of its links.
    std::string identifier;
    std::string version;
    int buildNumber = 1;
    bool isEditor = false;
    std::filesystem::path dataDirectory;
};

} // namespace Tolva::Engine
