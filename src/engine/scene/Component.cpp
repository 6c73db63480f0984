/*
 * Works out from a component's and its object's switches which callbacks are due; SetEnabled,
 * Destroy and the scene object all come through Refresh.
 */
#include "engine/scene/Component.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <utility>

namespace Tolva::Engine {

Transform& Component::GetTransform() const {
    return object->GetTransform();
}

World& Component::GetWorld() const {
    return object->GetWorld();
}

const Clock& Component::GetClock() const {
    return GetWorld().GetRuntime().GetClock();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Destroy() {
    if (std::exchange(destroyed, true)) {
        return;
    }
    // With the destroyed flag set this can only disable, so OnDisable comes before OnDestroy.
    Refresh();
    if (awake) {
        Guarded([this] { OnDestroy(); });
    }
    tasks.Close();
    lifetime.End();
    destroyedEvent.RaiseGuarded();
}

void Component::Refresh() {
    const auto isLive = [this] { return object != nullptr && object->IsActiveInHierarchy() && !destroyed; };
    if (isLive() && !std::exchange(awake, true)) {
        Guarded([this] { Awake(); });
    }
    // Asked again, because Awake may have disabled or destroyed this component.
    const bool shouldRun = isLive() && enabled;
    // The flag changes before the callback, so a nested Refresh compares with the new state.
    if (std::exchange(running, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        GetWorld().Schedule(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

} // namespace Tolva::Engine
