/*
 * Skips the frame unless something was marked dirty or the tree's version moved, and otherwise
 * lays out from the outermost groups down.
 */
#include "engine/ui/layout/LayoutSystem.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/Layouts.h"

namespace Tolva::Engine {

LayoutSystem::LayoutSystem(World& world)
    : world(world), layoutPhase(world.GetRuntime().On(Phase::Layout).Subscribe([this] { Flush(); })) {}

void LayoutSystem::Flush() {
    if (!isDirty && treeVersion == world.TreeVersion()) {
        return;
    }
    for (const LayoutGroup* group : world.Enabled<LayoutGroup>().All()) {
        const SceneObject* parent = group->Object().Parent();
        // A group below another is reached by that one's RebuildLayout, after its own size is
        // settled.
        if (parent == nullptr || parent->FindInParents<LayoutGroup>() == nullptr) {
            RebuildLayout(group->Object());
        }
    }
    isDirty = false;
    treeVersion = world.TreeVersion();
}

} // namespace Tolva::Engine
