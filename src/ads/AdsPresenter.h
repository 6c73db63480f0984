#pragma once

#include "contracts/ads/IAdsController.h"
#include "contracts/ads/IAdsPresenter.h"
#include "contracts/ads/IGdprPresenter.h"
#include "contracts/device/ISupportService.h"
#include "contracts/remoteconfig/IRemoteConfigValues.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "screens/popups/UIAdsHudView.h"

#include <utility>

namespace Tolva::Engine {
class Localization;
}

namespace Tolva::Screens {
class UIPopupManager;
}

namespace Tolva::Ads {

/// The game's own UI around ads: the spinner and the error popup of a rewarded ad. It puts the banner up once the
/// in-game consent step is done, and holds it off while the help desk is open.
class AdsPresenter final : public Engine::Component, public IAdsPresenter {
public:
    struct Services {
        IAdsController& adsController;
        const RemoteConfig::IRemoteConfigValues& remoteConfig;
        Screens::UIAdsHudView::Factory hudViewFactory;
        Screens::UIPopupManager& popupManager;
        IGdprPresenter& gdprPresenter;
        const Device::ISupportService& supportService;
        const Engine::Localization& localization;
    };

    explicit AdsPresenter(Services services) : services(std::move(services)) {}

    void ShowBanner(std::string_view placement) override { services.adsController.ShowBanner(placement); }
    void HideBanner() override { services.adsController.HideBanner(); }
    bool IsInterstitialReady() const override { return services.adsController.IsInterstitialReady(); }
    void ShowInterstitial(std::string_view placement, AdCallback callback) override;
    bool IsRewardedAdReady() const override { return services.adsController.IsRewardedAdReady(); }
    void LoadAndShowRewardedAd(std::string_view placement, AdCallback callback) override;

    /// The spinner is up.
    bool IsLoadingReward() const { return static_cast<bool>(rewardLoaderHudView); }

private:
    void OnEnable() override;
    void Start() override { Tasks().Start(PutBannerUp()); }
    void OnDisable() override { subscriptions.Clear(); }

    Engine::Task<> PutBannerUp();
    void OnRewardLoading(bool isLoading);
    void ShowError(AdFailureReason reason);

    Services services;
    Engine::Handle<Screens::UIAdsHudView> rewardLoaderHudView;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Ads
