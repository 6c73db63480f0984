/*
 * Components that fit a canvas to its device when they awake: banner space, reference resolution
 * and camera. The first two also subscribe to size changes and fit again each time.
 */
#include "screens/layout/CanvasHelpers.h"

#include "core/camera/CameraController.h"
#include "core/utilities/DeviceUtils.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layouts.h"
#include "sdk/mediation/IMediationSdk.h"

#include <cmath>

namespace Tolva::Screens {

void AdsBannerPanel::Awake() {
    if (const auto* canvas = Object().FindInParents<Engine::Canvas>()) {
        canvasResized = canvas->Resized().Subscribe([this, canvas] { Fit(*canvas); });
        Fit(*canvas);
    }
}

void AdsBannerPanel::Fit(const Engine::Canvas& canvas) const {
    constexpr float BASE_DPI = 160;
    // The density is rounded to a whole factor: at 420 dpi, 2.625 becomes 3, so a banner height of
    // 50 takes 150 pixels. With a canvas scale of 1.6 that is 93.75 units, rounded up to 94 so the
    // banner is never cut short.
    const float pixels = metrics.AdaptiveBannerHeight() * std::nearbyint(GetWorld().GetScreen().Dpi() / BASE_DPI);
    const float height = std::ceil(pixels / canvas.ScaleFactor());
    auto& element = Object().Get<Engine::LayoutElement>();
    element.SetMinHeight(height);
    element.SetPreferredHeight(height);
}

void CanvasResolutionUpdater::Awake() {
    auto& scaler = Object().Get<Engine::CanvasScaler>();
    // Keeps the original resolution by value, so repeated fits do not multiply an already enlarged
    // one.
    const auto fit = [this, &scaler, phone = scaler.ReferenceResolution()] {
        scaler.SetReferenceResolution(Core::DeviceUtils::IsTablet(metrics) ? phone * tabletResolutionMultiplier
                                                                           : phone);
    };
    screenChanged = GetWorld().GetScreen().Changed().Subscribe(fit);
    fit();
}

void CanvasScreenSpaceCameraHelper::Awake() {
    if (const auto* cameraController = GetWorld().Find<Core::CameraController>()) {
        targetCanvas.SetWorldCamera(cameraController->MainCamera());
    }
}

} // namespace Tolva::Screens
