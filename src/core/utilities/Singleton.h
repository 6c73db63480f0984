#pragma once

#include "core/logging/DevLog.h"
#include "engine/runtime/ErrorLog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"

#include <stdexcept>
#include <string>

namespace Tolva::Core {

/// The base of a component of which a world has one. The first to wake survives scene loads; any other is destroyed.
template <typename T>
class Singleton : public Engine::Component {
public:
    /// Throws std::logic_error when the world has no active one.
    static T& Instance(Engine::World& world) {
        Engine::Handle<T>& instance = world.System<Slot>().instance;
        if (!instance) {
            T* found = world.Find<T>();
            if (found == nullptr) {
                throw std::logic_error("An instance of " + Engine::TypeName(typeid(T)) +
                                       " is needed in the scene, but there is none.");
            }
            instance = *found;
        }
        return *instance;
    }

    static bool Exist(Engine::World& world) { return static_cast<bool>(world.System<Slot>().instance); }

protected:
    /// Called on the instance alone.
    virtual void OnAwake() {}

private:
    friend T;

    Singleton() = default;

    struct Slot {
        Engine::Handle<T> instance;
    };

    void Awake() final {
        Engine::World& world = GetWorld();
        Engine::Handle<T>& instance = world.System<Slot>().instance;
        if (instance && instance.Get() != this) {
            const std::string name = Engine::TypeName(typeid(T));
            DevLog::Error("Have more that one " + name.substr(name.rfind(':') + 1) +
                          " in scene. But this is Singleton! Check project.");
            Destroy();
            return;
        }
        if (!Object().IsWithin(world.PersistentRoot())) {
            Object().SetParent(world.PersistentRoot());
        }
        instance = static_cast<T&>(*this);
        OnAwake();
    }
};

} // namespace Tolva::Core
