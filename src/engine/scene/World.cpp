/*
 * Owns the scene objects and calls their components from one schedule, first in update and again
 * in late update. Bury moves a destroyed object from the map to a graveyard, and EndFrame prunes
 * the schedule before the graveyard's objects are freed. Systems live in a separate list, so the
 * destructor can let them go after the objects, newest first.
 */
#include "engine/scene/World.h"

#include "engine/platform/Input.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Tolva::Engine {

World::World(Runtime& runtime, Screen& screen, Input& input) : runtime(runtime), screen(screen), input(input) {
    persistentRoot = CreateRoot("persistent");
    subscriptions += runtime.On(Phase::Update).Subscribe([this] {
        StartComponents();
        UpdateComponents(&Component::updates, &Component::Update);
    });
    // What an update or a task has made starts in the same frame, so it is never drawn before it has started.
    subscriptions += runtime.On(Phase::LateUpdate).Subscribe([this] {
        StartComponents();
        UpdateComponents(&Component::lateUpdates, &Component::LateUpdate);
    });
    subscriptions += runtime.On(Phase::EndOfFrame).Subscribe([this] { EndFrame(); });
}

World::~World() {
    DestroyAll();
    EndFrame();
    while (!systems.empty()) {
        // Taken out of the list before it is destroyed, so a lookup from its destructor meets no
        // half-dead entry. A system that asked for another in its constructor was added after it,
        // and so goes first.
        const auto last = std::move(systems.back());
        systems.pop_back();
    }
}

SceneObject& World::CreateRoot(std::string name) {
    return *roots.emplace_back(&CreateObject(std::move(name), nullptr, true));
}

void World::DestroyAll() {
    // Ends because Bury takes a destroyed root out of this list.
    while (!roots.empty()) {
        roots.back()->Destroy();
    }
}

Layer World::LayerNamed(std::string_view name) {
    const auto index = std::ranges::find(layerNames, name) - layerNames.begin();
    // An unknown name gets the list's size as its index: the first new one becomes 2, after
    // "Default" and "UI". A known name never gets this far, even when the list is full.
    if (index == std::numeric_limits<LayerMask>::digits) {
        throw std::out_of_range("there are too many layers");
    }
    if (index == std::ssize(layerNames)) {
        layerNames.emplace_back(name);
    }
    return static_cast<Layer>(index);
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent, bool active) {
    if (parent != nullptr && parent->IsDestroyed()) {
        throw std::logic_error("\"" + name + "\" cannot be made under a destroyed object");
    }
    NoteTreeChanged();
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name), parent, active));
    const SceneObject* key = object.get();
    return *(objects[key] = std::move(object));
}

void World::Bury(std::span<SceneObject* const> destroyed) {
    std::erase(roots, destroyed.front());
    // Each object must still be in the map, as an empty node has no mapped value. The first must
    // be the top of the destroyed tree.
    for (const SceneObject* object : destroyed) {
        graveyard.push_back(std::move(objects.extract(object).mapped()));
    }
}

void World::Schedule(Component& component) {
    if (!std::exchange(component.scheduled, true)) {
        scheduled.push_back(&component);
    }
}

void* World::FindSystem(std::type_index type) const {
    const auto found = std::ranges::find(systems, type, [](const auto& entry) { return entry.first; });
    return found != systems.end() ? found->second.get() : nullptr;
}

void* World::AddSystem(std::type_index type, std::shared_ptr<void> system) {
    return systems.emplace_back(type, std::move(system)).second.get();
}

void World::StartComponents() {
    // By index, here and below: a callback may schedule more.
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        Component& component = *scheduled[i];
        // The flag is set before the call, so a Start that fails is not repeated on the next pass.
        if (component.running && !std::exchange(component.started, true)) {
            Guarded([&] { component.Start(); });
        }
    }
}

void World::UpdateComponents(bool Component::*wanted, void (Component::*callback)()) {
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        Component& component = *scheduled[i];
        // A component scheduled during this loop is reached by it, but is passed over until
        // StartComponents has run.
        if (component.running && component.started && component.*wanted) {
            Guarded([&] { (component.*callback)(); });
        }
    }
}

void World::EndFrame() {
    input.Clear();
    // A destructor may destroy further objects; those wait for the next frame.
    const auto dead = std::exchange(graveyard, {});
    std::erase_if(scheduled, [](Component* component) {
        // A started component without either update leaves the list here; clearing its flag lets
        // Schedule add it again.
        component->scheduled =
            component->running && (!component->started || component->updates || component->lateUpdates);
        return !component->scheduled;
    });
}

} // namespace Tolva::Engine
