#pragma once

#include "engine/runtime/Event.h"

#include <cstdint>

namespace Tolva::Engine {

class World;

/// Runs a world's layout groups at the end of each frame in which a tree, a size or a text has changed.
class LayoutSystem {
public:
    explicit LayoutSystem(World& world);

    void MarkDirty() { isDirty = true; }
    /// Lays out now, if anything has changed.
    void Flush();

private:
    World& world;
    bool isDirty = true;
    std::uint64_t treeVersion = 0;
    Subscription layoutPhase;
};

} // namespace Tolva::Engine
