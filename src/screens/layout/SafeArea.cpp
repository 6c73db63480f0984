/*
 * Turns the screen's safe area into anchors relative to the canvas, and tells the rectangles that
 * follow them through an event. The anchors are worked out again when the canvas is resized; the
 * check at every frame only reports turns or new window sizes. A follower reads the anchors when
 * it is enabled and again at each event, so either component may wake first.
 */
#include "screens/layout/SafeArea.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tolva::Screens {

void SafeAreaSource::Awake() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    lastOrientation = screen.Orientation();
    lastResolution = screen.Size();
    // The canvas refits at every change of the screen's size or safe area, and of its own scale, which the margin
    // needs.
    canvasResized = Object().Get<Engine::Canvas>().Resized().Subscribe([this] { ApplySafeArea(); });
    ApplySafeArea();
}

void SafeAreaSource::Update() {
    using enum Engine::ScreenOrientation;
    const Engine::Screen& screen = GetWorld().GetScreen();
    if (isMobilePlatform && screen.Orientation() != lastOrientation) {
        lastOrientation = screen.Orientation();
        lastResolution = screen.Size();
        isLandscape = lastOrientation == LandscapeLeft || lastOrientation == LandscapeRight;
        orientationChanged.Raise();
    } else if (!isMobilePlatform && screen.Size() != lastResolution) {
        lastResolution = screen.Size();
        isLandscape = screen.Height() < screen.Width();
        resolutionChanged.Raise();
    }
}

void SafeAreaSource::ApplySafeArea() {
    const auto& canvas = Object().Get<Engine::Canvas>();
    Engine::Rect area = GetWorld().GetScreen().SafeArea();
    // The margin is in canvas units and the area in pixels: at a scale of 2, the default 48 takes
    // off 96 pixels. Only the size shrinks, so the lower edge stays put.
    area.size.y -= minTopOffset * canvas.ScaleFactor();
    anchorMin = area.Min() / canvas.PixelRect().size;
    anchorMax = area.Max() / canvas.PixelRect().size;
    safeAreaUpdated.Raise();
}

void SafeArea::OnEnable() {
    const auto* source = Object().FindInParents<SafeAreaSource>();
    if (source == nullptr) {
        return;
    }
    const auto apply = [this, source] {
        Engine::RectTransform::Of(*this).SetAnchors(source->AnchorMin(), source->AnchorMax());
    };
    updated = source->SafeAreaUpdated().Subscribe(apply);
    apply();
}

} // namespace Tolva::Screens
