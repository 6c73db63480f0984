/*
 * Steps a world's timelines once per animation phase and drops those that are killed or nested in
 * a sequence. Add stores a timeline with the current leftover, Update advances the list in order,
 * and Advance sets leftover while a timeline's callbacks run. That shared value tells a follow-up
 * tween how much of the frame remains.
 */
#include "engine/animation/TweenSystem.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Tolva::Engine {
namespace {

bool IsFree(const Timeline& timeline) {
    return !timeline.IsKilled() && !timeline.IsNested();
}

} // namespace

TweenSystem::TweenSystem(World& world)
    : clock(world.GetRuntime().GetClock()),
      frame(world.GetRuntime().On(Phase::Animation).Subscribe([this] { Update(); })) {}

void TweenSystem::Add(std::shared_ptr<Timeline> timeline) {
    entries.push_back({std::move(timeline), leftover});
}

std::vector<std::shared_ptr<Timeline>> TweenSystem::Of(TweenTarget target) const {
    std::vector<std::shared_ptr<Timeline>> found;
    for (const Entry& entry : entries) {
        if (IsFree(*entry.timeline) && entry.timeline->BelongsTo(target)) {
            found.push_back(entry.timeline);
        }
    }
    return found;
}

void TweenSystem::Update() {
    // By index, since callbacks add tweens. Only one generation of those plays in this frame, so that it ends.
    const std::size_t established = entries.size();
    for (std::size_t i = 0; i < established; ++i) {
        // The reference is to the timeline and not to the entry, so it stays valid when a
        // callback's Add makes entries reallocate.
        Timeline& timeline = *entries[i].timeline;
        Advance(timeline, timeline.Settings().usesUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    }
    for (std::size_t i = established, count = entries.size(); i < count; ++i) {
        if (entries[i].headStart > 0) {
            Advance(*entries[i].timeline, entries[i].headStart);
        }
    }
    std::erase_if(entries, [](const Entry& entry) { return !IsFree(*entry.timeline); });
}

void TweenSystem::Advance(Timeline& timeline, double seconds) {
    const Timeline::Options& options = timeline.Settings();
    if (!IsFree(timeline) || options.isPaused || options.timeScale <= 0) {
        return;
    }
    const double time = timeline.Elapsed() + seconds * options.timeScale;
    // Dividing by the scale turns the overshoot back into plain seconds: at 0.9 of 1.0, with 0.25
    // seconds at scale 2, time is 1.4 and leftover 0.2. It must be set before Seek, whose
    // callbacks may call Add.
    leftover = std::max(time - timeline.TotalLength(), 0.0) / options.timeScale;
    try {
        timeline.Seek(time);
    } catch (...) {
        // A throw ends this timeline alone; the loop in Update goes on.
        ErrorLog::Exception(std::current_exception());
        timeline.Kill();
    }
    leftover = 0;
}

} // namespace Tolva::Engine
