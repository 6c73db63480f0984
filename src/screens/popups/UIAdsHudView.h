#pragma once

#include "screens/popups/UIPopupView.h"

#include <functional>

namespace Tolva::Engine {
class RectTransform;
}

namespace Tolva::Screens {

/// The spinner that covers the game while a rewarded ad loads. The popup manager never sees it. Hiding destroys it.
class UIAdsHudView final : public UIPopupView {
public:
    /// Makes a new, hidden spinner.
    using Factory = std::function<UIAdsHudView&()>;

    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        Engine::RectTransform& hudImage;
        float rotationTime = 2;
    };

    static UIAdsHudView& Instantiate(Engine::SceneObject& parent);
    explicit UIAdsHudView(const Parts& parts) : UIPopupView(parts.canvasGroup), parts(parts) {}

    void Show() override;
    void Hide() override;
    UIPopup PopupId() const override { return UIPopup::RewardLoading; }

private:
    Parts parts;
};

} // namespace Tolva::Screens
