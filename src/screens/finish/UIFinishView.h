#pragma once

#include "contracts/gameplay/GameType.h"
#include "contracts/gameplay/LevelIndex.h"
#include "screens/finish/ExtraRewardOffers.h"
#include "screens/popups/UIPopupView.h"

#include <optional>

namespace Tolva::Ads {
class AdsAppValues;
class IAdsPresenter;
} // namespace Tolva::Ads

namespace Tolva::Analytics {
class IAnalyticsTracker;
}

namespace Tolva::Device {
class IOnDemandRendering;
}

namespace Tolva::Economy {
class IShopService;
}

namespace Tolva::Engine {
class AssetFiles;
class Button;
class Localization;
class RectTransform;
class Text;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {
class IGameContext;
class IGameTypeController;
class ILevelsController;
} // namespace Tolva::Gameplay

namespace Tolva::Sdk {
class IAdScreenMetrics;
}

namespace Tolva::Screens {

class UIFinishViewAnimation;
class UIPopupManager;
class UIShopCoinsAnimation;
class UIShopCurrencyHandler;

/// Closes a completed level: credits its coins, may offer more for an ad, flies them into the counter, and then loads
/// the next level, asks for the interstitial and runs one pass of the popup queue.
class UIFinishView final : public UIPopupView {
public:
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        UIFinishViewAnimation& animation;
        Engine::SceneObject& defaultClaimView;
        Engine::Button& defaultNextButton;
        Engine::SceneObject& extraClaimView;
        Engine::Button& extraClaimButton;
        Engine::Button& extraContinueButton;
        Engine::Text& extraRewardText;
        Engine::Text& rewardText;
        Engine::RectTransform& coinsSpawnPositionTransform;
        UIShopCurrencyHandler& shopCurrencyHandler;
        /// Seconds from the last coin to the exit.
        float hideDelay = 0.1f;
    };

    struct Services {
        Gameplay::ILevelsController& levelsController;
        Gameplay::IGameTypeController& gameTypeController;
        const Gameplay::IGameContext& gameContext;
        Economy::IShopService& shopService;
        Ads::IAdsPresenter& adsPresenter;
        Ads::AdsAppValues& adsAppValues;
        UIPopupManager& popupManager;
        const RemoteConfig::IRemoteConfigValues& remoteConfig;
        Analytics::IAnalyticsTracker& analyticsTracker;
        const Engine::Localization& localization;
        UIShopCoinsAnimation& coinsAnimation;
        Device::IOnDemandRendering& onDemandRendering;
    };

    static UIFinishView& Instantiate(Engine::SceneObject& parent, const Sdk::IAdScreenMetrics& metrics,
                                     const Engine::AssetFiles& assets);
    explicit UIFinishView(const Parts& parts) : UIPopupView(parts.canvasGroup), parts(parts) {}
    void Construct(const Services& value);

    /// To be called as the level is completed, so that its coins are stored with the progress that it made. Otherwise
    /// `Show` credits them, and a game that ends in between loses them.
    void CreditLevelReward();
    /// The counter starts at the balance before the level's coins.
    void Show() override;
    UIPopup PopupId() const override { return UIPopup::Finish; }
    /// From the first flying coin until the popup starts to hide.
    bool IsCoinsAnimating() const { return isCoinsAnimating; }

private:
    using ExtraCoinsEvent = void (*)(Analytics::IAnalyticsTracker&, const Gameplay::LevelIndex&, Gameplay::GameType,
                                     int);

    void OnEnable() override;
    void OnDisable() override;

    void SetUpLayout(bool hasOffer);
    bool TakesButtons() const { return !isCoinsAnimating && !isAdPending; }
    void OnNext();
    void OnContinue();
    void OnClaim();
    Engine::Task<> ClaimAsync();
    void StartCoinFlight();
    void Exit();
    Engine::Task<> ShowWhatFollowsAsync();
    void Track(ExtraCoinsEvent event) const;

    Parts parts;
    std::optional<Services> services;
    ExtraRewardOffers offers;
    bool isCoinsAnimating = false;
    /// Going on while an ad is on its way would end the level a second time when that ad pays.
    bool isAdPending = false;
    int coinReward = 0;
    /// Whether `coinReward` has been credited for the showing to come.
    bool isRewardCredited = false;
    int extraReward = 0;
    Engine::Subscriptions handlers;
};

} // namespace Tolva::Screens
