/*
 * Keeps references to its widgets and services but no copy of a setting, so the switches can be
 * redrawn from the services at any time. The template builds the widgets and passes them to the
 * constructor; the services follow in `Construct`, which has to run before the view is shown or
 * tapped.
 */
#pragma once

#include "screens/popups/UIPopupView.h"

#include <optional>
#include <string>

namespace Tolva::Device {
class IFeedbackService;
class ISoundService;
class ISupportService;
} // namespace Tolva::Device

namespace Tolva::Engine {
class Button;
class RectTransform;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Screens {

class UIToggleContainer;

/// The sound and vibration switches, the way to the support team, and the game's version.
class UISettingsView final : public UIPopupView {
public:
    // References, so the widgets have to live as long as the view.
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        Engine::RectTransform& animationPanelRT;
        UIToggleContainer& soundToggle;
        UIToggleContainer& vibroToggle;
        Engine::Button& supportButton;
        Engine::Button& closeButton;
        Engine::Text& versionText;
    };

    struct Services {
        Device::ISoundService& soundService;
        Device::IFeedbackService& feedbackService;
        Device::ISupportService& supportService;
    };

    static UISettingsView& Instantiate(Engine::SceneObject& parent);
    explicit UISettingsView(const Parts& parts);
    void Construct(const Services& value, const std::string& version, const std::string& buildNumber);

    void Show() override;
    void Hide() override;
    UIPopup PopupId() const override { return UIPopup::Settings; }

private:
    void OnClose();
    void OnSound();
    void OnVibration();
    void OnSupport();
    void UpdateToggles();
    void SlidePanelTo(float y);
    void PlayFeedback();

    Parts parts;
    // Empty until `Construct`; the handlers and `Show` read it without a check.
    std::optional<Services> services;
    Engine::Subscriptions handlers;
};

} // namespace Tolva::Screens
