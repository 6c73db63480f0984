#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "sdk/mediation/views/DemoAd.h"

namespace Tolva::Engine {
class Canvas;
class RectTransform;
class Screen;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

/// A strip along the bottom of the safe area. Nothing on it moves, and it keeps taps from the game.
class BannerAdView final : public Engine::Component {
public:
    struct Parts {
        Engine::Canvas& canvas;
        Engine::RectTransform& strip;
    };

    static float PixelsPerDp(const Engine::Screen& screen);
    static float PixelHeight(const Engine::Screen& screen);

    /// On an overlay of its own, which is the view's object.
    static BannerAdView& Instantiate(Engine::World& world, const DemoAd& ad, Engine::Color background);
    explicit BannerAdView(const Parts& parts) : parts(parts) {}

private:
    void OnEnable() override;
    void OnDisable() override { screenChanged.Disconnect(); }
    void FitToScreen();

    Parts parts;
    Engine::Subscription screenChanged;
};

} // namespace Tolva::Sdk
