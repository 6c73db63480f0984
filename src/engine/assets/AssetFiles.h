#pragma once

#include "engine/runtime/JsonFwd.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Engine {

/// The files that ship with the game, named as under assets/. A value that any thread may copy and read through.
/// A name that would lead out of the folder counts as missing. Errors are std::runtime_error and name the file.
class AssetFiles {
public:
    explicit AssetFiles(std::filesystem::path root) : root(std::move(root)) {}

    /// share/tolva next to the running program's bin/. Throws when it holds no assets.
    static AssetFiles BesideProgram();

    const std::filesystem::path& Root() const { return root; }
    bool Exists(std::string_view name) const;
    /// For libraries that open a file themselves. Throws when there is no such file.
    std::filesystem::path PathOf(std::string_view name) const;

    /// For a file to be read a piece at a time. Throws when there is no such file, or it is not a plain one.
    std::unique_ptr<std::istream> Open(std::string_view name) const;
    std::optional<std::string> TryRead(std::string_view name) const;
    std::string Read(std::string_view name) const;
    Json ReadJson(std::string_view name) const;
    /// The names of what is directly inside a folder, sorted; none when there is no such folder.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::optional<std::filesystem::path> Resolve(std::string_view name) const;

    std::filesystem::path root;
};

} // namespace Tolva::Engine
