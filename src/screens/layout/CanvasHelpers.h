#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Tolva::Engine {
class Canvas;
}

namespace Tolva::Sdk {
class IAdScreenMetrics;
}

namespace Tolva::Screens {

/// Makes the layout element on its object as high as the banner ad, at every size of the window.
class AdsBannerPanel final : public Engine::Component {
public:
    explicit AdsBannerPanel(const Sdk::IAdScreenMetrics& metrics) : metrics(metrics) {}

private:
    void Awake() override;
    void Fit(const Engine::Canvas& canvas) const;

    const Sdk::IAdScreenMetrics& metrics;
    Engine::Subscription canvasResized;
};

/// Draws the canvas on its object smaller while the screen is a tablet's.
class CanvasResolutionUpdater final : public Engine::Component {
public:
    explicit CanvasResolutionUpdater(const Sdk::IAdScreenMetrics& metrics, float tabletResolutionMultiplier = 1.5f)
        : metrics(metrics), tabletResolutionMultiplier(tabletResolutionMultiplier) {}

private:
    void Awake() override;

    const Sdk::IAdScreenMetrics& metrics;
    float tabletResolutionMultiplier;
    Engine::Subscription screenChanged;
};

/// Gives a canvas the gameplay camera.
class CanvasScreenSpaceCameraHelper final : public Engine::Component {
public:
    explicit CanvasScreenSpaceCameraHelper(Engine::Canvas& targetCanvas) : targetCanvas(targetCanvas) {}

private:
    void Awake() override;

    Engine::Canvas& targetCanvas;
};

} // namespace Tolva::Screens
