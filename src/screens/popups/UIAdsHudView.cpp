/*
 * Turns the image without end once the popup is shown, and destroys the object on hiding.
 */
#include "screens/popups/UIAdsHudView.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Tolva::Screens {

void UIAdsHudView::Show() {
    UIPopupView::Show();
    // Linear easing hides the seam between loops: the default 2 seconds give a steady 180 degrees
    // a second.
    Engine::Tweens::RotateBy(parts.hudImage.GetTransform(), {0, 0, -360}, parts.rotationTime)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(Engine::Tween::FOREVER);
}

void UIAdsHudView::Hide() {
    UIPopupView::Hide();
    Object().Destroy();
}

} // namespace Tolva::Screens
