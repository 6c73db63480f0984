#pragma once

#include "screens/popups/UIPopupView.h"

#include <string>

namespace Tolva::Engine {
class Button;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Screens {

/// Says why a rewarded ad could not be shown, and destroys itself at its OK.
class UIAdsFailureView final : public UIPopupView {
public:
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        Engine::Text& messageText;
        Engine::Button& okButton;
    };

    static UIAdsFailureView& Instantiate(Engine::SceneObject& parent);
    explicit UIAdsFailureView(const Parts& parts) : UIPopupView(parts.canvasGroup), parts(parts) {}

    /// The message is already localised.
    void Configure(std::string message);
    UIPopup PopupId() const override { return UIPopup::RewardError; }

private:
    void OnEnable() override;
    void OnDisable() override { okClicked.Disconnect(); }

    Parts parts;
    Engine::Subscription okClicked;
};

} // namespace Tolva::Screens
