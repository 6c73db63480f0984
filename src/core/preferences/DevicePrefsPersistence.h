/*
 * Maps the game's typed settings onto the engine's key-value store, which holds them as ints and
 * strings; a double goes in as text.
 */
#pragma once

#include "contracts/core/IPrefsPersistence.h"

namespace Tolva::Engine {
class KeyValueStore;
}

namespace Tolva::Core {

/// The engine's store, flushed after every write.
class DevicePrefsPersistence final : public IPrefsPersistence {
public:
    explicit DevicePrefsPersistence(Engine::KeyValueStore& store) : store(store) {}

    void Save(std::string_view key, int value) override;
    void Save(std::string_view key, double value) override;
    void Save(std::string_view key, std::string_view value) override;
    int LoadInt(std::string_view key, int defaultValue) const override;
    double LoadDouble(std::string_view key, double defaultValue) const override;
    std::string LoadString(std::string_view key, std::string_view defaultValue) const override;
    bool HasKey(std::string_view key) const override;
    void InOneCommit(const std::function<void()>& writes) override;

private:
    // Not owned, so it must outlive this object. The reference is to a non-const store, which lets
    // the const loads replace a value of another type.
    Engine::KeyValueStore& store;
};

} // namespace Tolva::Core
