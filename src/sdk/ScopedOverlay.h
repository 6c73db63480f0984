#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/kit/Kit.h"

#include <string>
#include <utility>

namespace Tolva::Sdk {

/// A canvas over the game for as long as this lives. As a local of a task, it goes however the task ends.
class ScopedOverlay {
public:
    ScopedOverlay(Engine::World& world, std::string name, int layer)
        : root(Engine::Kit::AddOverlay(world, std::move(name), layer).Object()) {}
    ScopedOverlay(const ScopedOverlay&) = delete;
    ScopedOverlay& operator=(const ScopedOverlay&) = delete;
    ~ScopedOverlay() {
        if (root) {
            root->Destroy();
        }
    }

    Engine::SceneObject& Root() const { return *root; }

private:
    Engine::Handle<Engine::SceneObject> root;
};

} // namespace Tolva::Sdk
