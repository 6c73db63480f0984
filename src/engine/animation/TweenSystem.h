#pragma once

#include "engine/animation/Timeline.h"
#include "engine/runtime/Event.h"

#include <memory>
#include <vector>

namespace Tolva::Engine {

class Clock;
class World;

/// Owns a world's tweens and advances them, oldest first, in the animation phase. Private to this folder.
class TweenSystem {
public:
    explicit TweenSystem(World& world);

    void Add(std::shared_ptr<Timeline> timeline);
    /// The free-standing tweens of a target; those inside a sequence are the sequence's business.
    std::vector<std::shared_ptr<Timeline>> Of(TweenTarget target) const;

private:
    struct Entry {
        std::shared_ptr<Timeline> timeline;
        /// For one made by another's completion: what that one left of the frame, so that a chain does not stutter.
        double headStart = 0;
    };

    void Update();
    void Advance(Timeline& timeline, double seconds);

    const Clock& clock;
    std::vector<Entry> entries;
    double leftover = 0;
    Subscription frame;
};

} // namespace Tolva::Engine
