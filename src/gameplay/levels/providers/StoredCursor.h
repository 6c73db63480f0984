#pragma once

#include "contracts/core/IPrefsPersistence.h"
#include "engine/runtime/Saturating.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Tolva::Gameplay {

/// A place in a list, kept in the preferences store. Absent or negative, it reads as 0.
class StoredCursor {
public:
    StoredCursor(Core::IPrefsPersistence& persistence, std::string key)
        : persistence(persistence), key(std::move(key)) {}

    int Get() const { return std::max(0, persistence.LoadInt(key, 0)); }
    void Set(int index) { persistence.Save(key, index); }
    void Move(int steps) { Set(Engine::SaturatingAdd(Get(), steps)); }

private:
    Core::IPrefsPersistence& persistence;
    std::string key;
};

} // namespace Tolva::Gameplay
