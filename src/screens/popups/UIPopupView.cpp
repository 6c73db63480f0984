/*
 * Fades a popup in and out through its canvas group and tells listeners when a change begins.
 * `isVisible` is set before anything else, so that callbacks and listeners find the new state,
 * while an animated hide leaves the object active until the fade has ended. The animated forms
 * kill a running fade first, so that two never pull at the alpha at once.
 */
#include "screens/popups/UIPopupView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace Tolva::Screens {

void UIPopupView::Show() {
    isVisible = true;
    Object().SetActive(true);
    CanvasGroup().SetAlpha(0);
    SetTakesInput(true);
    Engine::Tweens::Kill(CanvasGroup());
    Engine::Tweens::Fade(CanvasGroup(), 1, animationDuration).OnComplete([this] { OnShowAnimationFinished(); });
    onShow.Raise(*this);
}

void UIPopupView::Hide() {
    isVisible = false;
    Engine::Tweens::Kill(CanvasGroup());
    Engine::Tweens::Fade(CanvasGroup(), 0, animationDuration).OnComplete([this] {
        OnHideAnimationFinished();
        // `OnHideAnimationFinished` may show the popup again. It is visible by then, and a plain
        // `false` here would switch it off.
        Object().SetActive(isVisible);
    });
    SetTakesInput(false);
    onHide.Raise(*this);
}

void UIPopupView::Show(bool animated) {
    isVisible = true;
    if (animated) {
        Show();
        return;
    }
    // A fade-out that went on would leave an invisible popup that stops every tap.
    Engine::Tweens::Kill(CanvasGroup());
    UIView::Show();
    OnShowAnimationFinished();
    onShow.Raise(*this);
}

void UIPopupView::Hide(bool animated) {
    isVisible = false;
    if (animated) {
        Hide();
        return;
    }
    UIView::Hide();
    OnHideAnimationFinished();
    onHide.Raise(*this);
}

bool UIPopupView::IsFullyShown() const {
    return isVisible && Object().IsActiveInHierarchy() && CanvasGroup().Alpha() >= 1;
}

void UIPopupView::SetCovered(bool value) {
    isCovered = value;
    CanvasGroup().SetHidden(value);
}

void UIPopupView::OnDisable() {
    Engine::Tweens::Kill(CanvasGroup());
}

} // namespace Tolva::Screens
