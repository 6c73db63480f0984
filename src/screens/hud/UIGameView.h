#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tolva::Ads {
class IAdsController;
}

namespace Tolva::Analytics {
class IAnalyticsTracker;
class IGameAnalytics;
} // namespace Tolva::Analytics

namespace Tolva::Device {
class IFeedbackService;
class ISoundService;
} // namespace Tolva::Device

namespace Tolva::Engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {
class IExtraColumnService;
class ILevelsController;
class IUndoService;
} // namespace Tolva::Gameplay

namespace Tolva::Screens {

class UIHaloLightAnimation;
class UILevelText;
class UIPopupManager;

/// The HUD's buttons and caption. It reports a level's start and end, and opens the finish popup.
class UIGameView final : public Engine::Component {
public:
    struct Parts {
        UILevelText& levelText;
        Engine::Button& menuButton;
        Engine::Button& restartButton;
        Engine::Button& undoButton;
        Engine::Button& addItemButton;
        Engine::Button& shopButton;
        Engine::RectTransform& shopButtonRectTransform;
        /// Enabled to dim the shop button.
        Engine::CanvasGroup& shopButtonCanvasGroup;
        UIHaloLightAnimation& shopHaloLightAnimation;
    };

    struct Services {
        UIPopupManager& popupManager;
        Gameplay::ILevelsController& levelsController;
        Gameplay::IUndoService& undoService;
        Gameplay::IExtraColumnService& extraColumnService;
        Ads::IAdsController& adsController;
        Analytics::IGameAnalytics& gameAnalytics;
        Analytics::IAnalyticsTracker& analyticsTracker;
        Device::ISoundService& soundService;
        Device::IFeedbackService& feedbackService;
        /// Seconds from the winning move to the finish popup.
        float levelFinishDelay;
    };

    explicit UIGameView(const Parts& parts) : parts(parts) {}
    void Construct(const Services& value) { services.emplace(value); }

    const Engine::RectTransform& ShopButtonRectTransform() const { return parts.shopButtonRectTransform; }
    /// From a level's completion until the finish popup has been opened.
    bool IsFinishPending() const { return isFinishPending; }

    /// What the add-column button does; a tap on the board's extra column does the same.
    void AddItemClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { UpdateLevelText(); }

    void OnLevelLoaded();
    Engine::Task<> OnLevelCompleted();
    void UpdateLevelText();
    void UpdateShopButton();

    void MenuClicked();
    void ShopClicked();
    void RestartClicked();
    void UndoClicked();
    void PlayFeedback();

    Parts parts;
    std::optional<Services> services;
    bool isInGame = false;
    bool isFinishPending = false;
    Engine::Subscriptions subscriptions;
    Engine::Subscription columnSelected;
};

} // namespace Tolva::Screens
