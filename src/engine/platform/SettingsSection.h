#pragma once

#include "engine/runtime/JsonFwd.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tolva::Engine {

/// One object of the settings file, being read into a struct whose fields already hold their defaults:
///
///     void Read(SettingsSection& section) { section.Read("url", url); section.Read("retry", retry); }
///
/// Every key is optional. A wrong type, or a key that nothing reads, throws std::runtime_error, which names the key
/// and never its value.
class SettingsSection {
public:
    /// Reads a whole file's JSON into a struct with such a `Read`.
    template <typename Settings>
    static Settings Parse(const Json& json) {
        Settings settings;
        ReadObject(json, "", [&](SettingsSection& section) { settings.Read(section); });
        return settings;
    }

    void Read(const std::string& key, bool& value);
    void Read(const std::string& key, int& value);
    void Read(const std::string& key, std::int64_t& value);
    void Read(const std::string& key, float& value);
    void Read(const std::string& key, double& value);
    void Read(const std::string& key, std::string& value);
    void Read(const std::string& key, std::vector<std::string>& value);
    /// A wait, from none to an hour: a longer one would look like a game that hangs.
    void ReadSeconds(const std::string& key, double& seconds);

    template <typename T>
    void Read(const std::string& key, std::optional<T>& value) {
        if (Take(key) != nullptr) {
            Read(key, value.emplace());
        }
    }

    template <typename Settings>
    requires requires(Settings& settings, SettingsSection& section) { settings.Read(section); }
    void Read(const std::string& key, Settings& value) {
        if (const Json* object = Take(key)) {
            ReadObject(*object, PathOf(key), [&](SettingsSection& section) { value.Read(section); });
        }
    }

    /// For a value of the right type that makes no sense: `Reject("latency", "must not be negative")`.
    [[noreturn]] void Reject(const std::string& key, const std::string& reason) const;

private:
    SettingsSection(const Json& object, std::string path) : object(object), path(std::move(path)) {}

    static void ReadObject(const Json& json, const std::string& path,
                           const std::function<void(SettingsSection&)>& read);
    const Json* Take(const std::string& key);
    template <typename T, typename Fits>
    void ReadValue(const std::string& key, T& value, Fits fits, const char* kind);
    std::string PathOf(const std::string& key) const { return path.empty() ? key : path + "." + key; }

    const Json& object;
    std::string path;
    std::set<std::string> taken;
};

} // namespace Tolva::Engine
