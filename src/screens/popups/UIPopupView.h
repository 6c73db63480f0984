#pragma once

#include "engine/runtime/Event.h"
#include "screens/UIView.h"
#include "screens/popups/UIPopup.h"

namespace Tolva::Screens {

/// A view that fades in and out. Its events are raised at the start of a fade, not at its end.
class UIPopupView : public UIView {
public:
    static constexpr float DEFAULT_ANIMATION_DURATION = 0.25f;

    /// The animated forms.
    void Show() override;
    void Hide() override;
    /// Without animation these pass by a subclass's `Show` and `Hide`.
    void Show(bool animated);
    void Hide(bool animated);

    virtual UIPopup PopupId() const = 0;
    /// From the start of the fade-in to the start of the fade-out.
    bool IsVisible() const { return isVisible; }

    const Engine::Event<UIPopupView&>& OnShow() const { return onShow; }
    const Engine::Event<UIPopupView&>& OnHide() const { return onHide; }

protected:
    explicit UIPopupView(Engine::CanvasGroup& canvasGroup, float animationDuration = DEFAULT_ANIMATION_DURATION)
        : UIView(canvasGroup), animationDuration(animationDuration) {}

    float AnimationDuration() const { return animationDuration; }

    /// Kills a running fade.
    void OnDisable() override;
    virtual void OnShowAnimationFinished() {}
    virtual void OnHideAnimationFinished() {}

private:
    float animationDuration;
    bool isVisible = false;
    Engine::Event<UIPopupView&> onShow;
    Engine::Event<UIPopupView&> onHide;
};

} // namespace Tolva::Screens
