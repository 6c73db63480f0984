/*
 * Adds up frames and their durations in counters that outlive the component.
 */
#include "analytics/stats/DebugFpsCounter.h"

#include "engine/runtime/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Tolva::Analytics {

DebugFpsCounter& DebugFpsCounter::AddTo(Engine::SceneObject& parent, Counters& counters) {
    Engine::SceneObject& object = parent.CreateChild("FpsCounter");
    Engine::SceneObject& text = object.CreateInactiveChild("Text");
    return object.Add<DebugFpsCounter>(counters, text);
}

bool DebugFpsCounter::IsCounterVisible() const {
    return fpsText.IsActiveSelf();
}

void DebugFpsCounter::Update() {
    counters.levelFrameCount += 1.0f;
    // After 120 frames that took 2 seconds in total, Counters::FPS gives 60.
    counters.levelTime += GetClock().DeltaTime();
}

} // namespace Tolva::Analytics
