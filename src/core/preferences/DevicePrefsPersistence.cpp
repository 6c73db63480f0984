#include "core/preferences/DevicePrefsPersistence.h"

#include "engine/storage/KeyValueStore.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace Tolva::Core {

void DevicePrefsPersistence::Save(std::string_view key, int value) {
    store.SetInt(key, value);
    store.Flush();
}

// The store's floats have single precision. Seventeen digits, in no locale's manner, give any double back.
void DevicePrefsPersistence::Save(std::string_view key, double value) {
    Save(key, fmt::format("{:.17G}", value));
}

void DevicePrefsPersistence::Save(std::string_view key, std::string_view value) {
    store.SetString(key, value);
    store.Flush();
}

int DevicePrefsPersistence::LoadInt(std::string_view key, int defaultValue) const {
    return store.GetInt(key, defaultValue);
}

double DevicePrefsPersistence::LoadDouble(std::string_view key, double defaultValue) const {
    const std::string text = store.GetString(key);
    if (text.empty()) {
        return defaultValue;
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    if (const auto parsed = std::from_chars(text.data(), end, value); parsed.ec != std::errc() || parsed.ptr != end) {
        throw std::runtime_error(fmt::format("the text stored under \"{}\" is not a number", key));
    }
    return value;
}

std::string DevicePrefsPersistence::LoadString(std::string_view key, std::string_view defaultValue) const {
    return store.GetString(key, defaultValue);
}

bool DevicePrefsPersistence::HasKey(std::string_view key) const {
    return store.HasKey(key);
}

void DevicePrefsPersistence::InOneCommit(const std::function<void()>& writes) {
    const Engine::KeyValueStore::Batch batch(store);
    writes();
}

} // namespace Tolva::Core
