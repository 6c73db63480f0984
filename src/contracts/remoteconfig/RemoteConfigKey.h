#pragma once

#include "engine/runtime/JsonFwd.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::RemoteConfig {

using ValueList = std::vector<Engine::Json>;
using ValueMap = std::map<std::string, Engine::Json, std::less<>>;

/// The name of a remote value, typed by what it yields. It does not own its text: give it a literal.
template <typename T>
class IRemoteConfigKeyed {
public:
    constexpr explicit IRemoteConfigKeyed(std::string_view rawValue) : rawValue(rawValue) {}

    constexpr std::string_view RawValue() const { return rawValue; }

private:
    std::string_view rawValue;
};

using RemoteConfigKeyBool = IRemoteConfigKeyed<bool>;
using RemoteConfigKeyInt = IRemoteConfigKeyed<int>;
using RemoteConfigKeyLong = IRemoteConfigKeyed<std::int64_t>;
using RemoteConfigKeyString = IRemoteConfigKeyed<std::string>;
using RemoteConfigKeyFloat = IRemoteConfigKeyed<float>;
using RemoteConfigKeyDouble = IRemoteConfigKeyed<double>;
using RemoteConfigKeyDictionary = IRemoteConfigKeyed<ValueMap>;
using RemoteConfigKeyList = IRemoteConfigKeyed<ValueList>;

/// The key of a record or list that is read from JSON.
template <typename T>
class RemoteConfigKey : public IRemoteConfigKeyed<T> {
public:
    /// Throws for JSON that is no usable T.
    using Reader = T (*)(const Engine::Json&);

    constexpr RemoteConfigKey(std::string_view rawValue, Reader reader)
        : IRemoteConfigKeyed<T>(rawValue), reader(reader) {}

    T Read(const Engine::Json& json) const { return reader(json); }

private:
    Reader reader;
};

} // namespace Tolva::RemoteConfig
