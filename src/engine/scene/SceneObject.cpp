/*
 * Keeps a tree of objects and brings their components in line when an object is switched, moved or
 * destroyed. Changes go in two passes: flags are set over the subtree first, then callbacks run
 * from a collected list, parents before children. Destroy disables everything the same way, then
 * ends components and lifetimes and hands the objects to the world. The pointers between parents
 * and children own nothing.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Tolva::Engine {

SceneObject::SceneObject(World& world, std::string name, SceneObject* parent, bool active)
    : world(world), name(std::move(name)), parent(parent), layer(parent != nullptr ? parent->layer : Layer::Default),
      activeSelf(active), activeInHierarchy(active && (parent == nullptr || parent->activeInHierarchy)) {
    if (parent != nullptr) {
        parent->children.push_back(this);
    }
}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(Layer value) {
    layer = value;
    for (SceneObject* child : children) {
        child->SetLayer(value);
    }
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    return world.CreateObject(std::move(childName), this, true);
}

SceneObject& SceneObject::CreateInactiveChild(std::string childName) {
    return world.CreateObject(std::move(childName), this, false);
}

void SceneObject::SetParent(SceneObject& newParent, Keep keep) {
    if (newParent.IsWithin(*this)) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot be put under itself", name));
    }
    if (destroyed || newParent.destroyed) {
        throw std::logic_error(fmt::format("\"{}\" or its new parent has been destroyed", name));
    }
    // Read before the move, since they come from the old parent chain.
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    const glm::vec3 scale = transform.Scale();

    Detach();
    parent = &newParent;
    parent->children.push_back(this);
    transform.Invalidate();

    if (keep == Keep::WorldPlacement) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // Undoes the new parent's scale axis by axis: a world scale of 6 under a parent at 2
        // becomes 3 locally. A parent flat on some axis would mean dividing by zero, so the local
        // scale then stays as it was.
        const glm::vec3 parentScale = parent->transform.Scale();
        if (parentScale.x * parentScale.y * parentScale.z != 0.0f) {
            transform.SetLocalScale(scale / parentScale);
        }
    }
    RefreshActivity();
}

void SceneObject::SetAsLastSibling() {
    if (parent != nullptr && !destroyed) {
        // Detach leaves the parent pointer alone, so it still names the list to go back into.
        Detach();
        parent->children.push_back(this);
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children) {
        if (SceneObject* found = child->name == childName ? child : child->FindChild(childName)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) {
        RefreshActivity();
    }
}

void SceneObject::Destroy() {
    std::vector<SceneObject*> doomed;
    // A second call, even from a callback of the first, finds nothing left to mark and returns.
    MarkDestroyed(doomed);
    if (doomed.empty()) {
        return;
    }
    RefreshActivity();
    for (SceneObject* object : doomed) {
        object->destroyedEvent.RaiseGuarded();
        // By index, as a callback may add a component and make the vector move.
        for (std::size_t i = 0; i < object->components.size(); ++i) {
            object->components[i]->Destroy();
        }
    }
    for (SceneObject* object : doomed) {
        // Handles to these objects empty only here, so every OnDestroy above can still reach them.
        object->lifetime.End();
    }
    Detach();
    world.Bury(doomed);
}

void SceneObject::Attach(Component* component) {
    components.emplace_back(component);
    // Set before Refresh, since Awake may ask for the object.
    component->object = this;
    if (destroyed) {
        component->Destroy();
    } else {
        component->Refresh();
    }
}

void SceneObject::Detach() {
    world.NoteTreeChanged();
    if (parent != nullptr) {
        std::erase(parent->children, this);
    }
}

void SceneObject::RefreshActivity() {
    // The flags of the whole tree change first, because any callback may look at the tree or change it.
    std::vector<SceneObject*> changed;
    MarkActivity(changed);
    world.NoteTreeChanged();
    // A callback may reverse a change still in this list; Refresh reads the current flags, so a
    // component follows the latest state.
    for (SceneObject* object : changed) {
        for (std::size_t i = 0; i < object->components.size(); ++i) {
            object->components[i]->Refresh();
        }
    }
}

void SceneObject::MarkActivity(std::vector<SceneObject*>& changed) {
    const bool active = activeSelf && !destroyed && (parent == nullptr || parent->activeInHierarchy);
    // Stops where nothing changes. Switching off a parent with children B, on, and C, already off,
    // lists the parent and B but not C or anything under it.
    if (std::exchange(activeInHierarchy, active) != active) {
        changed.push_back(this);
        for (SceneObject* child : children) {
            child->MarkActivity(changed);
        }
    }
}

void SceneObject::MarkDestroyed(std::vector<SceneObject*>& doomed) {
    if (!std::exchange(destroyed, true)) {
        doomed.push_back(this);
        for (SceneObject* child : children) {
            child->MarkDestroyed(doomed);
        }
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", name, TypeName(type)));
}

} // namespace Tolva::Engine
