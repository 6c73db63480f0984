#include "engine/runtime/Clock.h"

#include <algorithm>
#include <utility>

namespace Tolva::Engine {

Clock::Clock(const ITimeSource& source) : source(source), startSeconds(source.SteadySeconds()) {}

double Clock::Time(TimeKind kind) const {
    if (kind == TimeKind::Real) {
        return source.SteadySeconds() - startSeconds;
    }
    return kind == TimeKind::Game ? gameTime : unscaledTime;
}

LocalTime Clock::ToLocal(UtcTime time) const {
    return LocalTime(time.time_since_epoch() + source.UtcOffset(time));
}

UtcTime Clock::ToUtc(LocalTime time) const {
    // The offset depends on the answer; the second step gets it right across a change to or from summer time.
    const UtcTime sameDigits(time.time_since_epoch());
    return sameDigits - source.UtcOffset(sameDigits - source.UtcOffset(sameDigits));
}

void Clock::Tick() {
    const double now = Time(TimeKind::Real);
    frameSeconds = std::min(now - std::exchange(lastTick, now), MAX_FRAME_SECONDS);
    unscaledTime += frameSeconds;
    gameTime += frameSeconds * timeScale;
    ++frameCount;
}

} // namespace Tolva::Engine
