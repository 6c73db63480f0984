#pragma once

#include "engine/scene/Component.h"

namespace Tolva::Analytics {

/// Counts frames and their time while it is active, for the frame rate that a level's events report.
class DebugFpsCounter final : public Engine::Component {
public:
    /// The count since the last Reset. The application owns it, so it runs on across scenes.
    class Counters {
    public:
        /// The average; 0 before any time has been counted.
        float FPS() const { return levelTime > 0.0f ? levelFrameCount / levelTime : 0.0f; }
        void Reset() { *this = {}; }

    private:
        friend class DebugFpsCounter;

        float levelFrameCount = 0.0f;
        float levelTime = 0.0f;
    };

    /// Puts a counter, with its text hidden, on a new child of `parent`.
    static DebugFpsCounter& AddTo(Engine::SceneObject& parent, Counters& counters);

    DebugFpsCounter(Counters& counters, const Engine::SceneObject& fpsText) : counters(counters), fpsText(fpsText) {}

    bool IsCounterVisible() const;
    /// Has no effect: the rate is reported, never drawn.
    void ShowCounter(bool /*isVisible*/) {}

private:
    void Update() override;

    Counters& counters;
    const Engine::SceneObject& fpsText;
};

} // namespace Tolva::Analytics
