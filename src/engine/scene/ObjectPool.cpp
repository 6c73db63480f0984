/*
 * Hands out waiting objects, the last released first, and calls the factory when none is left.
 */
#include "engine/scene/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

namespace Tolva::Engine {

ObjectPool::ObjectPool(std::function<SceneObject&()> create, std::size_t maxIdle)
    : create(std::move(create)), maxIdle(maxIdle) {}

SceneObject& ObjectPool::Get() {
    SceneObject* reused = nullptr;
    // A waiting object may have been destroyed in the meantime; its handle is then empty and is
    // dropped here.
    while (reused == nullptr && !idle.empty()) {
        reused = idle.back().Get();
        idle.pop_back();
    }
    SceneObject& object = reused != nullptr ? *reused : create();
    object.SetActive(true);
    return object;
}

void ObjectPool::Release(SceneObject& object) {
    if (std::ranges::find(idle, &object, &Handle<SceneObject>::Get) != idle.end()) {
        throw std::logic_error("\"" + object.Name() + "\" was released twice");
    }
    // With maxIdle 0 every release destroys.
    if (idle.size() >= maxIdle) {
        object.Destroy();
        return;
    }
    object.SetActive(false);
    idle.emplace_back(object);
}

} // namespace Tolva::Engine
