/*
 * Sizes the banner strip from the screen's density and safe area, once when enabled and again on
 * each screen change. Heights are worked out in pixels, then divided by the canvas scale to give
 * canvas units.
 */
#include "sdk/mediation/views/BannerAdView.h"

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Tolva::Sdk {

float BannerAdView::PixelsPerDp(const Engine::Screen& screen) {
    constexpr float DP_PER_INCH = 160.0f;
    return screen.Dpi() / DP_PER_INCH;
}

float BannerAdView::PixelHeight(const Engine::Screen& screen) {
    // At 320 dpi a dp is 320 / 160 = 2 pixels, so the strip is 100 pixels high.
    constexpr float HEIGHT_DP = 50.0f;
    return std::round(HEIGHT_DP * PixelsPerDp(screen));
}

void BannerAdView::OnEnable() {
    // The canvas subscribed first, so it has its new scale by the time this is called.
    screenChanged = GetWorld().GetScreen().Changed().Subscribe([this] { FitToScreen(); });
    FitToScreen();
}

void BannerAdView::FitToScreen() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    const float scale = parts.canvas.ScaleFactor();
    // With a canvas scale of 2, those 100 pixels become 50 units.
    parts.strip.SetSizeDelta({0, PixelHeight(screen) / scale});
    parts.strip.SetAnchoredPosition({0, screen.SafeArea().position.y / scale});
}

} // namespace Tolva::Sdk
