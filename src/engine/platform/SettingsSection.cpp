#include "engine/platform/SettingsSection.h"

#include "engine/platform/Echo.h"
#include "engine/runtime/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Tolva::Engine {

namespace {

template <typename T>
bool IsWhole(const Json& json) {
    return json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                     : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
}

bool IsNumber(const Json& json) {
    return json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max();
}

bool IsListOfTexts(const Json& json) {
    return json.is_array() && std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_string));
}

} // namespace

template <typename T, typename Fits>
void SettingsSection::ReadValue(const std::string& key, T& value, Fits fits, const char* kind) {
    if (const Json* json = Take(key)) {
        if (!std::invoke(fits, *json)) {
            Reject(key, fmt::format("must be {}", kind));
        }
        json->get_to(value);
    }
}

void SettingsSection::Read(const std::string& key, bool& value) {
    ReadValue(key, value, &Json::is_boolean, "true or false");
}

void SettingsSection::Read(const std::string& key, int& value) {
    ReadValue(key, value, IsWhole<int>, "a whole number");
}

void SettingsSection::Read(const std::string& key, std::int64_t& value) {
    ReadValue(key, value, IsWhole<std::int64_t>, "a whole number");
}

void SettingsSection::Read(const std::string& key, float& value) {
    ReadValue(key, value, IsNumber, "a number");
}

void SettingsSection::Read(const std::string& key, double& value) {
    ReadValue(key, value, IsNumber, "a number");
}

void SettingsSection::Read(const std::string& key, std::string& value) {
    ReadValue(key, value, &Json::is_string, "a text");
}

void SettingsSection::Read(const std::string& key, std::vector<std::string>& value) {
    ReadValue(key, value, IsListOfTexts, "a list of texts");
}

void SettingsSection::ReadSeconds(const std::string& key, double& seconds) {
    static constexpr double LONGEST_WAIT = 3600.0;
    Read(key, seconds);
    if (!(seconds >= 0.0 && seconds <= LONGEST_WAIT)) {
        Reject(key, fmt::format("must be from 0 to {} seconds", LONGEST_WAIT));
    }
}

void SettingsSection::Reject(const std::string& key, const std::string& reason) const {
    throw std::runtime_error(fmt::format("the setting {} {}", ToText(Echo(PathOf(key))), reason));
}

void SettingsSection::ReadObject(const Json& json, const std::string& path,
                                 const std::function<void(SettingsSection&)>& read) {
    if (!json.is_object()) {
        throw std::runtime_error(path.empty() ? "the settings must be a JSON object"
                                              : fmt::format("the setting {} must be an object", ToText(Echo(path))));
    }
    SettingsSection section(json, path);
    read(section);
    for (const auto& entry : json.items()) {
        if (!section.taken.contains(entry.key())) {
            section.Reject(entry.key(), "is unknown");
        }
    }
}

const Json* SettingsSection::Take(const std::string& key) {
    taken.insert(key);
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

} // namespace Tolva::Engine
