#pragma once

#include "engine/animation/Tween.h"
#include "screens/UIView.h"

namespace Tolva::Screens {

/// Rays behind something, which pulse and turn slowly.
class UIHaloLightAnimation final : public UIView {
public:
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        Engine::Transform& lightTransform;
        /// Seconds for half a turn.
        float lightRotationTime = 50;
        float lightScaleChangeInterval = 1;
        float lightPulseScaleMin = 0.7f;
        float lightPulseScaleMax = 0.9f;
        bool autoPlay = false;
    };

    explicit UIHaloLightAnimation(const Parts& parts) : UIView(parts.canvasGroup), parts(parts) {}

    void Play();
    /// Holds the light where it is. Also runs when it is disabled.
    void Stop();
    bool IsPlaying() const { return isPlaying; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Parts parts;
    Engine::Tween pulse;
    Engine::Tween rotation;
    bool isPlaying = false;
};

} // namespace Tolva::Screens
