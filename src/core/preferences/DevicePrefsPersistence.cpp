#include "core/preferences/DevicePrefsPersistence.h"

#include "engine/storage/KeyValueStore.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <type_traits>

namespace Tolva::Core {
namespace {

/// Puts `value` in place of what the key holds when that is of another type, which the store reads as the default: a
/// value that another program stored, such as a text for a number, or a number too large for an int.
template <typename T>
void ReplaceOtherType(Engine::KeyValueStore& store, std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, int>) {
        if (store.HasKey(key) && !store.HoldsInt(key)) {
            store.SetInt(key, value);
            store.Flush();
        }
    } else if (store.HasKey(key) && !store.HoldsString(key)) {
        store.SetString(key, value);
        store.Flush();
    }
}

// The store's floats have single precision. Seventeen digits, in no locale's manner, give any double back.
std::string TextOf(double value) {
    return fmt::format("{:.17G}", value);
}

} // namespace

void DevicePrefsPersistence::Save(std::string_view key, int value) {
    store.SetInt(key, value);
    store.Flush();
}

void DevicePrefsPersistence::Save(std::string_view key, double value) {
    Save(key, TextOf(value));
}

void DevicePrefsPersistence::Save(std::string_view key, std::string_view value) {
    store.SetString(key, value);
    store.Flush();
}

// A value of another type is replaced at once by the default that the game goes on with, so that the store never
// says otherwise than the game, nor the next launch than this one.

int DevicePrefsPersistence::LoadInt(std::string_view key, int defaultValue) const {
    ReplaceOtherType(store, key, defaultValue);
    return store.GetInt(key, defaultValue);
}

double DevicePrefsPersistence::LoadDouble(std::string_view key, double defaultValue) const {
    ReplaceOtherType(store, key, TextOf(defaultValue));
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
    ReplaceOtherType(store, key, defaultValue);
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
