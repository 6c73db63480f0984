#pragma once

#include "engine/runtime/Event.h"
#include "screens/UIView.h"

#include <optional>

namespace Tolva::Ads {
class IAdsController;
}

namespace Tolva::Analytics {
class IAnalyticsTracker;
}

namespace Tolva::Device {
class IFeedbackService;
class ISoundService;
} // namespace Tolva::Device

namespace Tolva::Engine {
class Button;
class Localization;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {
class ISpecialLevelsController;
class ISpecialModeService;
} // namespace Tolva::Gameplay

namespace Tolva::Screens {

class UIPopupManager;

/// Gives up the special level, once the player has confirmed it.
class UISpecialModeBackButton final : public UIView {
public:
    struct Services {
        Gameplay::ISpecialModeService& specialModeService;
        const Gameplay::ISpecialLevelsController& specialLevelsController;
        UIPopupManager& popupManager;
        Ads::IAdsController& adsController;
        Analytics::IAnalyticsTracker& analyticsTracker;
        Device::ISoundService& soundService;
        Device::IFeedbackService& feedbackService;
        const Engine::Localization& localization;
    };

    UISpecialModeBackButton(Engine::CanvasGroup& canvasGroup, Engine::Button& button)
        : UIView(canvasGroup), button(button) {}
    void Construct(const Services& value) { services.emplace(value); }

private:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void OnClick();
    void OnAnswer(bool accepted);

    Engine::Button& button;
    std::optional<Services> services;
    /// A won level has already moved the progression on: skipping now would skip one that was never played.
    bool isLevelOver = false;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Screens
