#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Tolva::Engine {

class Input;
class Runtime;
class Screen;

/// The enabled components of one kind, in the order they were enabled. Each adds and removes itself.
template <typename T>
class ComponentList {
public:
    void Add(T& component) { components.push_back(&component); }
    void Remove(T& component) { std::erase(components, &component); }
    /// Valid until one is enabled or disabled.
    std::span<T* const> All() const { return components; }

private:
    std::vector<T*> components;
};

/// Owns every scene object and runs their components in the runtime's frame.
class World {
public:
    World(Runtime& runtime, Screen& screen, Input& input);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Runtime& GetRuntime() const { return runtime; }
    Screen& GetScreen() const { return screen; }
    Input& GetInput() const { return input; }

    /// Starts a new tree, as each scene is.
    SceneObject& CreateRoot(std::string name);
    /// What is put under this survives scene loads.
    SceneObject& PersistentRoot() const { return *persistentRoot; }
    /// Destroys every object, the newest tree first. The application calls it while its services are still alive.
    void DestroyAll();

    /// The first component that is a T in any tree, or null.
    template <typename T>
    T* Find(Search search = Search::ActiveOnly) const {
        for (const SceneObject* root : roots) {
            if (T* found = root->FindInChildren<T>(search)) {
                return found;
            }
        }
        return nullptr;
    }

    /// The same layer for the same name. Throws std::out_of_range beyond 32 layers.
    Layer LayerNamed(std::string_view name);

    /// This world's one instance of an engine system, such as the tweens or the UI's events, made on first use from
    /// the world or from nothing. Systems outlive the objects. Not for the game's services: installers own those.
    template <typename T>
    T& System() {
        if (void* existing = FindSystem(typeid(T))) {
            return *static_cast<T*>(existing);
        }
        if constexpr (std::is_constructible_v<T, World&>) {
            return *static_cast<T*>(AddSystem(typeid(T), std::make_shared<T>(*this)));
        } else {
            return *static_cast<T*>(AddSystem(typeid(T), std::make_shared<T>()));
        }
    }

    template <typename T>
    ComponentList<T>& Enabled() {
        return System<ComponentList<T>>();
    }

    /// Changes whenever an object is made, moved in the tree, switched on or off, or destroyed.
    std::uint64_t TreeVersion() const { return treeVersion; }
    std::size_t ObjectCount() const { return objects.size(); }

private:
    friend class Component;
    friend class SceneObject;

    SceneObject& CreateObject(std::string name, SceneObject* parent, bool active);
    void Bury(std::span<SceneObject* const> destroyed);
    void NoteTreeChanged() { ++treeVersion; }
    void Schedule(Component& component);
    void* FindSystem(std::type_index type) const;
    void* AddSystem(std::type_index type, std::shared_ptr<void> system);

    void StartComponents();
    void UpdateComponents(bool Component::*wanted, void (Component::*callback)());
    void EndFrame();

    Runtime& runtime;
    Screen& screen;
    Input& input;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> systems;
    std::vector<std::string> layerNames{"Default", "UI"};
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    std::vector<SceneObject*> roots;
    std::vector<Component*> scheduled; // Those that have yet to start or that update, in the order they were enabled.
    std::uint64_t treeVersion = 0;
    Handle<SceneObject> persistentRoot;
    Subscriptions subscriptions;
};

} // namespace Tolva::Engine
