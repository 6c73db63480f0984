#pragma once

#include "screens/popups/UIPopupView.h"

#include <optional>

namespace Tolva::Analytics {
class IAnalyticsTracker;
}

namespace Tolva::Device {
class IFeedbackService;
class ISoundService;
} // namespace Tolva::Device

namespace Tolva::Engine {
class Button;
class RectTransform;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {
class ILevelsController;
}

namespace Tolva::Screens {

class UIPopupManager;

/// Points the player to the shop, with a lit copy of the HUD's shop button over the veil.
class UIShopReminderView final : public UIPopupView {
public:
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        Engine::Button& closeButton;
        Engine::Button& gotoButton;
        Engine::RectTransform& gotoButtonContent;
        Engine::Button& shopButton;
        /// Anchored as the HUD's is.
        Engine::RectTransform& shopButtonRectTransform;
    };

    struct Services {
        UIPopupManager& popupManager;
        const Engine::RectTransform& hudShopButton;
        const Gameplay::ILevelsController& levelsController;
        Analytics::IAnalyticsTracker& analyticsTracker;
        Device::ISoundService& soundService;
        Device::IFeedbackService& feedbackService;
    };

    static UIShopReminderView& Instantiate(Engine::SceneObject& parent);
    explicit UIShopReminderView(const Parts& parts) : UIPopupView(parts.canvasGroup), parts(parts) {}
    void Construct(const Services& value) { services.emplace(value); }

    /// It appears in the next frame, when the HUD has been laid out.
    void Show() override { Tasks().Start(ShowAsync()); }
    UIPopup PopupId() const override { return UIPopup::ShopReminder; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Task<> ShowAsync();
    void OnClose();
    void OnGoToShop();

    Parts parts;
    std::optional<Services> services;
    Engine::Subscriptions handlers;
};

} // namespace Tolva::Screens
