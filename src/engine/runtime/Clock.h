#pragma once

#include "engine/runtime/TimeSource.h"

#include <cstdint>

namespace Tolva::Engine {

enum class TimeKind {
    Game,     ///< Advances frame by frame, by the time scale. Stands still in the background.
    Unscaled, ///< The same without the time scale.
    Real      ///< Always runs, between frames and in the background too.
};

/// The application's clocks. Services take it as a const reference.
class Clock {
public:
    /// A stall or a trip to the background counts as one frame of this length, except in real time.
    static constexpr double MAX_FRAME_SECONDS = 0.1;

    explicit Clock(const ITimeSource& source);

    /// Seconds since the application started.
    double Time(TimeKind kind = TimeKind::Game) const;
    /// Seconds between the last frame and this one.
    float DeltaTime() const { return static_cast<float>(frameSeconds) * timeScale; }
    float UnscaledDeltaTime() const { return static_cast<float>(frameSeconds); }
    std::int64_t FrameCount() const { return frameCount; }

    void SetTimeScale(float scale) { timeScale = scale; }

    UtcTime UtcNow() const { return source.UtcNow(); }
    LocalTime LocalNow() const { return ToLocal(UtcNow()); }
    std::chrono::seconds UtcOffset() const { return source.UtcOffset(UtcNow()); }
    LocalTime ToLocal(UtcTime time) const;
    UtcTime ToUtc(LocalTime time) const;

    /// Called by the runtime when a frame begins.
    void Tick();

private:
    const ITimeSource& source;
    double startSeconds;
    double lastTick = 0.0;
    double frameSeconds = 0.0;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
};

} // namespace Tolva::Engine
