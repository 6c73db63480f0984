#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Engine {

class World;

enum class Keep { LocalPlacement, WorldPlacement };
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene's tree: a name, a transform and components. The world owns it.
///
/// A template builds under `CreateInactiveChild`, so that its components get their `Construct` before they wake.
/// A reference is fine for whatever dies with the object, such as a view's own parts; anyone else keeps a Handle.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    World& GetWorld() const { return world; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    /// A new object takes its parent's layer.
    Layer GetLayer() const { return layer; }
    /// Moves this object and everything under it.
    void SetLayer(Layer value);

    SceneObject& CreateChild(std::string childName);
    SceneObject& CreateInactiveChild(std::string childName);
    /// Null for the root of a scene.
    SceneObject* Parent() const { return parent; }
    /// Valid until a child is made, moved or destroyed.
    std::span<SceneObject* const> Children() const { return children; }
    /// Makes this the last child of another object. Throws std::invalid_argument for one of its own descendants.
    void SetParent(SceneObject& newParent, Keep keep = Keep::LocalPlacement);
    void SetAsLastSibling();
    /// Whether this is that object or lies anywhere under it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The first object with that name under this one, depth first, or null.
    SceneObject* FindChild(std::string_view childName) const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Components wake and are enabled, or are disabled, inside this call: parents before their children.
    void SetActive(bool active);

    /// Makes a component from its constructor's arguments. On an active object it wakes inside this call.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    /// The first component that is a T, which may be an interface, or null.
    template <typename T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->IsDestroyed()) {
                return found;
            }
        }
        return nullptr;
    }

    /// The same for a component that must be there; throws std::logic_error when it is not.
    template <typename T>
    T& Get() const {
        T* found = Find<T>();
        if (found == nullptr) {
            ThrowMissing(typeid(T));
        }
        return *found;
    }

    /// Looks at this object, then upwards.
    template <typename T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found != nullptr || parent == nullptr ? found : parent->FindInParents<T>();
    }

    /// Looks at this object, then downwards, depth first.
    template <typename T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        if (search == Search::ActiveOnly && !activeInHierarchy) {
            return nullptr;
        }
        T* found = Find<T>();
        for (std::size_t i = 0; found == nullptr && i < children.size(); ++i) {
            found = children[i]->FindInChildren<T>(search);
        }
        return found;
    }

    /// Disables the object and all under it, ends their tasks and tweens, and takes them out of the tree, at once.
    /// Their memory stays until the frame ends.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    /// Raised inside Destroy, after every OnDisable and before this object's OnDestroy.
    const Event<>& Destroyed() const { return destroyedEvent; }
    const Lifetime& GetLifetime() const { return lifetime; }

private:
    friend class World;

    SceneObject(World& world, std::string name, SceneObject* parent, bool active);

    void Attach(Component* component);
    void Detach();
    void RefreshActivity();
    void MarkActivity(std::vector<SceneObject*>& changed);
    void MarkDestroyed(std::vector<SceneObject*>& doomed);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    World& world;
    std::string name;
    SceneObject* parent;
    std::vector<SceneObject*> children;
    Transform transform{*this};
    Layer layer;
    bool activeSelf;
    bool activeInHierarchy;
    bool destroyed = false;
    Lifetime lifetime;
    Event<> destroyedEvent;
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace Tolva::Engine
