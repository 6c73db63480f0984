#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Tolva::Device {
class IOnDemandRendering;
}

namespace Tolva::Engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Screens {

/// Bounces the finish popup's parts into place whenever it is enabled. Each rests at anchored position (0, 0).
class UIFinishViewAnimation final : public Engine::Component {
public:
    struct Parts {
        Engine::RectTransform& backgroundImage;
        Engine::Text& titleText;
        Engine::RectTransform& rewardRectTransform;
        Engine::RectTransform& buttonRectTransform;
        Engine::CanvasGroup& buttonCanvasGroup;
    };

    explicit UIFinishViewAnimation(const Parts& parts) : parts(parts) {}
    void Construct(Device::IOnDemandRendering& rendering) { onDemandRendering = &rendering; }

private:
    void OnEnable() override;
    void OnDisable() override { demandTween.Complete(); }

    Parts parts;
    Device::IOnDemandRendering* onDemandRendering = nullptr;
    Engine::Tween demandTween;
};

} // namespace Tolva::Screens
