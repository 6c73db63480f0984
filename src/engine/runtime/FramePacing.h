#pragma once

#include "engine/runtime/Clock.h"

#include <algorithm>

namespace Tolva::Engine {

/// How often frames run, and how many of them are drawn. The platform's loop obeys it.
class FramePacing {
public:
    explicit FramePacing(const Clock& clock) : clock(clock) {}

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = std::max(framesPerSecond, 1); }

    /// With 0 the loop keeps the target frame rate by itself; above that, showing a frame also waits for the display.
    int VSyncCount() const { return vSyncCount; }
    void SetVSyncCount(int count) { vSyncCount = std::max(count, 0); }

    /// Every frame runs its logic; one in this many is drawn.
    int RenderFrameInterval() const { return renderFrameInterval; }
    void SetRenderFrameInterval(int interval) { renderFrameInterval = std::max(interval, 1); }
    /// Settled when the frame begins: a change of the interval holds from the next frame on.
    bool WillCurrentFrameRender() const { return willRender; }

    /// Called by the runtime.
    void BeginFrame() { willRender = clock.FrameCount() % renderFrameInterval == 0; }

private:
    const Clock& clock;
    int targetFrameRate = 60;
    int vSyncCount = 0;
    int renderFrameInterval = 1;
    bool willRender = true;
};

} // namespace Tolva::Engine
