/*
 * Builds two endless sequences for a light, one for its scale and one for its turn, and pauses or
 * resumes them together. A single flag makes repeated calls to `Play` or `Stop` harmless.
 */
#include "screens/controls/UIHaloLightAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Transform.h"

#include <utility>

namespace Tolva::Screens {

void UIHaloLightAnimation::Play() {
    if (!std::exchange(isPlaying, true)) {
        pulse.Play();
        rotation.Play();
    }
}

void UIHaloLightAnimation::Stop() {
    if (std::exchange(isPlaying, false)) {
        pulse.Pause();
        rotation.Pause();
        Engine::Tweens::Kill(parts.lightTransform);
    }
}

void UIHaloLightAnimation::Awake() {
    using namespace Engine;
    Transform& light = parts.lightTransform;
    light.SetLocalScale(parts.lightPulseScaleMin);

    // The sequences belong to this component, so that killing the light's own tweens spares them.
    pulse =
        Tweens::NewSequence(*this)
            .Append(
                Tweens::Scale(light, parts.lightPulseScaleMax, parts.lightScaleChangeInterval).SetEase(Ease::InOutSine))
            .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    // Each loop adds its half turn to the last, so the light does not jump back. The default 50
    // seconds make 3.6 degrees a second.
    rotation = Tweens::NewSequence(*this)
                   .Append(Tweens::RotateBy(light, {0, 0, 180}, parts.lightRotationTime).SetEase(Ease::Linear))
                   .SetLoops(Tween::FOREVER, LoopType::Incremental);
    if (!isPlaying) {
        pulse.Pause();
        rotation.Pause();
    }
}

// Disabling stops the light, so autoplay has to start it again at each enabling.
void UIHaloLightAnimation::OnEnable() {
    if (parts.autoPlay) {
        Show();
        Play();
    }
}

} // namespace Tolva::Screens
