/*
 * Finds and reads the game's files below one root folder. Names pass through Resolve, which
 * refuses absolute ones, those with a ".." part and those that do not exist. PathOf turns a
 * refusal into an exception for Open, Read and ReadJson, while Exists, TryRead and List show it in
 * their result.
 */
#include "engine/assets/AssetFiles.h"

#include "engine/runtime/Json.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Tolva::Engine {

namespace fs = std::filesystem;

AssetFiles AssetFiles::BesideProgram() {
    // Goes up from the program's folder, so /opt/game/bin/game gives /opt/game/share/tolva,
    // whatever the working directory is.
    AssetFiles files(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tolva");
    if (!files.Exists("addresses.json")) {
        throw std::runtime_error(fmt::format("the game's assets are missing from {}", files.root.string()));
    }
    return files;
}

bool AssetFiles::Exists(std::string_view name) const {
    return Resolve(name).has_value();
}

fs::path AssetFiles::PathOf(std::string_view name) const {
    auto path = Resolve(name);
    if (!path) {
        throw std::runtime_error(fmt::format("the asset {} is missing from {}", name, root.string()));
    }
    return std::move(*path);
}

std::unique_ptr<std::istream> AssetFiles::Open(std::string_view name) const {
    const fs::path path = PathOf(name);
    std::error_code error;
    // Anything else, a pipe above all, could keep the reader waiting for ever.
    if (!fs::is_regular_file(path, error)) {
        throw std::runtime_error(fmt::format("{} is not a file", path.string()));
    }
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!file->is_open()) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    return file;
}

std::optional<std::string> AssetFiles::TryRead(std::string_view name) const {
    const auto path = Resolve(name);
    return path ? TryReadFile(*path) : std::nullopt;
}

std::string AssetFiles::Read(std::string_view name) const {
    return ReadFile(PathOf(name));
}

Json AssetFiles::ReadJson(std::string_view name) const {
    // Read stays outside the try, so a missing file keeps its own message and only a parse error
    // is called malformed.
    const std::string text = Read(name);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("the asset {} is malformed: {}", name, error.what()));
    }
}

std::vector<std::string> AssetFiles::List(std::string_view folder) const {
    std::vector<std::string> names;
    if (const auto path = Resolve(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(*path)) {
            names.push_back(entry.path().filename());
        }
    }
    // The iterator gives files and subfolders in no set order.
    std::ranges::sort(names);
    return names;
}

std::optional<fs::path> AssetFiles::Resolve(std::string_view name) const {
    const fs::path relative(name);
    std::error_code error;
    // An absolute name is refused because joining it to root would give that name alone. The ".."
    // test compares whole parts, so "a/../b" is refused and "a..b" passes. With the error code, a
    // path that cannot be examined counts as missing instead of throwing.
    if (relative.is_absolute() || std::ranges::find(relative, "..") != relative.end() ||
        !fs::exists(root / relative, error)) {
        return std::nullopt;
    }
    return root / relative;
}

} // namespace Tolva::Engine
