/*
 * Serves configuration from a JSON object that starts as the shipped defaults and that a test can
 * change key by key. The typed getters all go through Get, which throws on trouble, while
 * ReadRecord swallows the failure. Set stores first and raises the event second, so a listener
 * that reads at once gets the new value.
 */
#pragma once

#include "contracts/remoteconfig/IRemoteConfigService.h"
#include "contracts/remoteconfig/Keys.h"
#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"

#include <stdexcept>
#include <string>

namespace Tolva::Tests {

/// The shipped defaults, with whatever a test sets over them. It has no fallback: a record that is set to null, or
/// to something unreadable, is absent.
class TestRemoteConfig final : public RemoteConfig::IRemoteConfigService {
public:
    /// Raises RemoteConfigChanged, as a fetch would.
    void Set(std::string_view key, Engine::Json value) {
        values[std::string(key)] = std::move(value);
        changed.Raise();
    }

    template <typename T>
    void Set(const RemoteConfig::IRemoteConfigKeyed<T>& key, Engine::Json value) {
        // The key's type is not checked against the value, so a test can also store one of the
        // wrong type.
        Set(key.RawValue(), std::move(value));
    }

    int Item(RemoteConfig::RemoteConfigKeyInt key) const override { return Get(key); }
    std::int64_t Item(RemoteConfig::RemoteConfigKeyLong key) const override { return Get(key); }
    bool Item(RemoteConfig::RemoteConfigKeyBool key) const override { return Get(key); }
    float Item(RemoteConfig::RemoteConfigKeyFloat key) const override { return Get(key); }
    double Item(RemoteConfig::RemoteConfigKeyDouble key) const override { return Get(key); }
    std::string Item(RemoteConfig::RemoteConfigKeyString key) const override { return Get(key); }
    RemoteConfig::ValueList Item(RemoteConfig::RemoteConfigKeyList key) const override { return Get(key); }
    RemoteConfig::ValueMap Item(RemoteConfig::RemoteConfigKeyDictionary key) const override { return Get(key); }
    const Engine::Event<>& RemoteConfigChanged() const override { return changed; }

private:
    // A key that is missing, or a value that does not convert to T, throws, so a test fails loudly
    // instead of running on a made-up default.
    template <typename T>
    T Get(RemoteConfig::IRemoteConfigKeyed<T> key) const {
        return values.at(std::string(key.RawValue())).template get<T>();
    }

    void ReadRecord(std::string_view key, const RecordReader& read) const override {
        try {
            // Both the lookup and the reader may throw, and either way the caller sees no error.
            read(values.at(std::string(key)));
        } catch (const std::exception&) {
            return; // The record stays absent.
        }
    }

    // Each instance reads its own copy, so what one test sets does not reach another.
    Engine::Json values = Engine::AssetFiles::BesideProgram().ReadJson("Config/default_config.android.json");
    Engine::Event<> changed;
};

} // namespace Tolva::Tests
