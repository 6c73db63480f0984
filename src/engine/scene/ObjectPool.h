#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <vector>

namespace Tolva::Engine {

/// Reuses objects that come and go often. They stay in the scene, inactive while they wait.
class ObjectPool {
public:
    /// Objects released while `maxIdle` are already waiting are destroyed.
    ObjectPool(std::function<SceneObject&()> create, std::size_t maxIdle);

    /// An active object: one that was released, or else a new one.
    SceneObject& Get();
    /// Throws std::logic_error for an object that is already waiting.
    void Release(SceneObject& object);

private:
    std::function<SceneObject&()> create;
    std::size_t maxIdle;
    std::vector<Handle<SceneObject>> idle;
};

} // namespace Tolva::Engine
