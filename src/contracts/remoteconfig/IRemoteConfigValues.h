#pragma once

#include "contracts/remoteconfig/RemoteConfigKey.h"

#include <functional>
#include <optional>

namespace Tolva::RemoteConfig {

/// The game's tunables, by the keys of Keys.h. Read a value where it is used: it may change while the game runs.
class IRemoteConfigValues {
public:
    virtual ~IRemoteConfigValues() = default;

    virtual int Item(RemoteConfigKeyInt key) const = 0;
    virtual std::int64_t Item(RemoteConfigKeyLong key) const = 0;
    virtual bool Item(RemoteConfigKeyBool key) const = 0;
    virtual float Item(RemoteConfigKeyFloat key) const = 0;
    virtual double Item(RemoteConfigKeyDouble key) const = 0;
    virtual std::string Item(RemoteConfigKeyString key) const = 0;
    virtual ValueList Item(RemoteConfigKeyList key) const = 0;
    virtual ValueMap Item(RemoteConfigKeyDictionary key) const = 0;

    /// The remote record, else the default one; absent when neither can be read. Parses anew on every call.
    template <typename T>
    std::optional<T> GetValue(const RemoteConfigKey<T>& key) const {
        std::optional<T> value;
        ReadRecord(key.RawValue(), [&](const Engine::Json& json) { value = key.Read(json); });
        return value;
    }

protected:
    using RecordReader = std::function<void(const Engine::Json&)>;

    /// Offers the reader each candidate for the key, best first, until it takes one without throwing.
    virtual void ReadRecord(std::string_view key, const RecordReader& read) const = 0;
};

} // namespace Tolva::RemoteConfig
