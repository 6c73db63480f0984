#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

#include <utility>
#include <vector>

namespace Tolva::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Tolva::Engine

namespace Tolva::Sdk {
class IAdScreenMetrics;
}

namespace Tolva::Screens {

/// The game's name, popping in letter by letter while the services start.
class UISplashView final : public Engine::Component {
public:
    struct Parts {
        Engine::Transform& container;
        Engine::Transform& cloudTransform;
        /// At least one: the splash has finished when the last has.
        std::vector<Engine::RectTransform*> toScaleObjects;
        Engine::CanvasGroup& textCanvasGroup;
        Engine::RectTransform& textRectTransform;
        float textAnimationDelay = 0.5f;
        float textAnimationTime = 0.5f;
    };

    /// With a canvas of its own, on an inactive object.
    static UISplashView& Instantiate(Engine::SceneObject& parent);
    /// Throws std::invalid_argument when there is nothing to scale.
    explicit UISplashView(Parts parts);
    void Construct(const Sdk::IAdScreenMetrics& screenMetrics) { metrics = &screenMetrics; }

    /// Raised once for each enabling.
    const Engine::Event<>& SplashFinished() const { return splashFinished; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Parts parts;
    const Sdk::IAdScreenMetrics* metrics = nullptr;
    Engine::Event<> splashFinished;
};

} // namespace Tolva::Screens
