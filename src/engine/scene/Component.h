#pragma once

#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Task.h"

namespace Tolva::Engine {

class Clock;
class SceneObject;
class Transform;
class World;

/// A behaviour of a scene object, which owns it. Made by `SceneObject::Add`; it has no object yet in its constructor.
///
/// Its life: Awake, once, when its object is first active; OnEnable and OnDisable as it and its object are switched;
/// Start, once, before its first Update; Update and LateUpdate each frame while it is enabled; OnDestroy, if it ever
/// woke. Its destructor runs later, when the services may be gone, and must touch none of them.
/// An exception from any of these goes to the error log.
class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const Clock& GetClock() const;

    /// Its own switch, on unless it was turned off.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    /// Disables the component, ends its tasks and takes it off its object, at once. Its memory goes with the object's.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    /// Raised once, inside Destroy, after the tasks have ended.
    const Event<>& Destroyed() const { return destroyedEvent; }
    const Lifetime& GetLifetime() const { return lifetime; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// For the tasks that nobody awaits. They go on while the component is disabled, and end when it is destroyed.
    TaskScope& Tasks() { return tasks; }

private:
    friend class SceneObject;
    friend class World;

    // A component that does not override one of these is not called for it again.
    virtual void Update() { updates = false; }
    virtual void LateUpdate() { lateUpdates = false; }

    /// Runs the callbacks that bring the component in line with its own and its object's switches.
    void Refresh();

    SceneObject* object = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    bool updates = true;
    bool lateUpdates = true;
    bool scheduled = false;
    Lifetime lifetime;
    Event<> destroyedEvent;
    TaskScope tasks;
};

} // namespace Tolva::Engine
