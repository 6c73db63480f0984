#pragma once

#include "engine/runtime/Json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

/// Ways to spoil a data directory while the game is not running.
namespace Tolva::Tests::Damage {

/// Kept in the data directory, for the settings to name as the remote configuration's URL.
inline constexpr const char* REMOTE_FILE = "remote.json";

struct Case {
    std::string name;
    std::function<void(const std::filesystem::path& dataDirectory)> inflict;
    /// Where not empty, a part of the one line with which the game must refuse to start.
    std::string refusal = {};
};

/// Each key of the store, with its value as text.
std::map<std::string, std::string> StoredValues(const std::filesystem::path& dataDirectory);
/// The texts of the sources' constants that are named as keys. Play does not write those that the game only reads.
std::set<std::string> KeysInSources();

/// A few cases, in each of which all the keys or files are bad at once. The store keeps no other key.
std::vector<Case> OfAllStoredKeys(const std::set<std::string>& keys);
std::vector<Case> OfAllRemoteKeys(const Engine::Json& defaults);
std::vector<Case> OfAllFiles();

/// Every bad value in turn and, where the sound value is JSON, every bad value at each place in it.
std::vector<Case> OfStoredKey(const std::string& key, const std::string& sound);
std::vector<Case> OfRemoteKey(const std::string& key, const Engine::Json& sound);
std::vector<Case> OfFile(const std::string& name, const std::string& sound, bool isFolder);
/// What only the store's own file can suffer.
std::vector<Case> OfDatabase(const std::string& sound);

} // namespace Tolva::Tests::Damage
