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
    /// From the end of the fade-in to the start of the fade-out.
    bool IsFullyShown() const;

    const Engine::Event<UIPopupView&>& OnShow() const { return onShow; }
    const Engine::Event<UIPopupView&>& OnHide() const { return onHide; }

    /// Whether a popup over it hides it from sight and from taps. It goes on as if it were seen, and shows as it is
    /// once it is uncovered.
    bool IsCovered() const { return isCovered; }

protected:
    explicit UIPopupView(Engine::CanvasGroup& canvasGroup, float animationDuration = DEFAULT_ANIMATION_DURATION)
        : UIView(canvasGroup), animationDuration(animationDuration) {}

    float AnimationDuration() const { return animationDuration; }

    /// Kills a running fade.
    void OnDisable() override;
    virtual void OnShowAnimationFinished() {}
    virtual void OnHideAnimationFinished() {}

private:
    friend class UIPopupStack;

    void SetCovered(bool value);

    float animationDuration;
    bool isVisible = false;
    bool isCovered = false;
    Engine::Event<UIPopupView&> onShow;
    Engine::Event<UIPopupView&> onHide;
};

} // namespace Tolva::Screens
