#pragma once

#include "engine/scene/Component.h"

namespace Tolva::Engine {
class Image;
class RectTransform;
} // namespace Tolva::Engine

namespace Tolva::Screens {

/// Sweeps a band of light across an image, which must have a shine material of its own.
class UIShineAnimation final : public Engine::Component {
public:
    struct Parts {
        Engine::Image& targetImage;
        Engine::RectTransform& sizeRectTransform;
        float speed = 1;
        /// Seconds between two sweeps.
        float delay = 3;
        bool isEnabled = true;
    };

    explicit UIShineAnimation(const Parts& parts) : parts(parts) {}

    /// The sweep's own switch, apart from the component's.
    bool IsShineEnabled() const { return parts.isEnabled; }
    void SetIsShineEnabled(bool value);

private:
    void OnEnable() override;
    void Update() override;
    /// The band is on the image from -1 to 1, and spends the delay outside.
    float Reach() const { return 1 + parts.delay * 0.5f * parts.speed; }
    void SetLocation(float value);
    void UpdatePosition() const;

    Parts parts;
    float location = -1;
};

} // namespace Tolva::Screens
