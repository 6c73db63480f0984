#pragma once

#include "screens/popups/UIPopupView.h"

#include <functional>
#include <optional>
#include <vector>

namespace Tolva::Analytics {
class IAnalyticsTracker;
}

namespace Tolva::Device {
class IRateUsService;
}

namespace Tolva::Engine {
class Button;
class TextField;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {
class ILevelsController;
struct LevelIndex;
} // namespace Tolva::Gameplay

namespace Tolva::Screens {

class UISpriteOverrider;

/// Asks for stars. Four or five lead to the store's review flow and fewer to a feedback form; thanks follow both.
class UIRateView final : public UIPopupView {
public:
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        Engine::SceneObject& rateUsView;
        /// Each on the object of its button.
        std::vector<UISpriteOverrider*> starButtons;
        Engine::Button& rateUsCloseButton;
        Engine::SceneObject& feedbackView;
        Engine::TextField& feedbackInputField;
        Engine::Button& feedbackSendButton;
        Engine::Button& feedbackCloseButton;
        Engine::SceneObject& thanksView;
        Engine::Button& thanksCloseButton;
        float delayToSwitchView = 0.7f;
    };

    struct Services {
        Device::IRateUsService& rateUsService;
        Analytics::IAnalyticsTracker& analyticsTracker;
        const Gameplay::ILevelsController& levelsController;
    };

    static UIRateView& Instantiate(Engine::SceneObject& parent);
    explicit UIRateView(const Parts& parts);
    void Construct(const Services& value) { services.emplace(value); }

    void Show() override;
    UIPopup PopupId() const override { return UIPopup::RateUs; }

private:
    using RateEvent = void (*)(Analytics::IAnalyticsTracker&, const Gameplay::LevelIndex&);

    void OnStar(int rating);
    void OnRated(int rating);
    void OnFeedbackSend();
    void Close(RateEvent event);
    void LightStars(int count);
    /// Takes no taps until then.
    void AfterSwitchDelay(std::function<void()> step);
    void SwitchTo(const Engine::SceneObject& view);
    void Track(RateEvent event) const;

    Parts parts;
    std::optional<Services> services;
    Engine::Subscriptions handlers;
};

} // namespace Tolva::Screens
