/*
 * Keeps the state that ad requests pass through on their way from the game to a provider. The
 * provider and the optional preloader are owned here, while the conditions and session values are
 * borrowed from whoever built the controller. Callers ask through the interface and listen through
 * the events, and subclasses adjust the start-up, the show calls and the result hooks. Loading
 * follows the start-up, either on its own or when a subclass calls StartLoads.
 */
#pragma once

#include "ads/MonetizationArea.h"
#include "ads/conditions/IAdsCondition.h"
#include "ads/preloader/IAdsPreloader.h"
#include "ads/providers/IAdsProvider.h"
#include "contracts/ads/IAdsController.h"
#include "contracts/ads/IAdsSessionValues.h"
#include "contracts/core/CompositeBool.h"
#include "engine/runtime/Task.h"

#include <memory>
#include <string>

namespace Tolva::Ads {

/// Decides whether a request gets an ad, and sees it through the provider. It knows nothing of the game.
class AdsController : public IAdsController {
public:
    /// Flags: the formats that are off while ads are not enabled.
    enum class DisableAdTypes { None = 0, Banner = 1, Interstitial = 2, Rewarded = 4 };

    // Joins the flags bit by bit: Banner | Rewarded is 1 | 4 = 5, a value with no enumerator of
    // its own, so test for a format by its bit and not by equality. As a friend it is found
    // through the enum's enclosing class, so other files can use the operator without naming it.
    friend constexpr DisableAdTypes operator|(DisableAdTypes left, DisableAdTypes right) {
        return static_cast<DisableAdTypes>(static_cast<int>(left) | static_cast<int>(right));
    }

    // The conditions and session values are kept as references, so they must outlive the
    // controller. Parts itself may be a temporary.
    struct Parts {
        const IAdsProviderFactory& providerFactory;
        IAdsConditions& conditions;
        IAdsSessionValues& sessionValues;
        const IAdsPreloaderFactory* preloaderFactory = nullptr; ///< Without one, loads start at once.
        bool isAutoLoadAd = true; ///< Whether a successful start-up itself starts the loads.
        DisableAdTypes disableAdTypes = DisableAdTypes::None;
    };

    explicit AdsController(const Parts& parts);

    const PlacementEvent& InterstitialWillShow() const final { return interstitialWillShow; }
    const PlacementEvent& InterstitialDidShow() const final { return interstitialDidShow; }
    const ResultEvent& InterstitialDidFail() const final { return interstitialDidFail; }
    const PlacementEvent& RewardedWillShow() const final { return rewardedWillShow; }
    const ResultEvent& RewardedDidShow() const final { return rewardedDidShow; }
    const ResultEvent& RewardedDidFail() const final { return rewardedDidFail; }
    // Passes on the provider's own event, so adsProvider must be set before this is called.
    // ApplovinAdsController subscribes in its constructor, which means that the base constructor
    // has to have set it.
    const Engine::Event<const RevenuePaidInfo&>& RevenuePaid() const final { return adsProvider->RevenuePaid(); }
    // AdsPresenter puts its spinner up on true and takes it down on false, so a true needs a false
    // after it on every way out.
    const Engine::Event<bool>& RewardLoadingAction() const final { return rewardLoadingAction; }

    IMonetizationAreaHandling& MonetizationAreaHandling() final { return monetizationAreaHandling; }
    // A const method can hand out a mutable object here because the member is a reference, and
    // constness does not reach through it.
    IAdsConditions& AdsInterConditions() const { return adsInterConditions; }
    IAdsSessionValues& SessionValues() const { return sessionValues; }

    bool IsInitialized() const final { return isInitialized; }
    bool IsAdsEnabled() const final { return isAdsEnabled; }
    void SetIsAdsEnabled(bool value) final;
    // Hands out the composite itself, so that others can place and drop a hold of their own, keyed
    // by the holder. AdsPresenter does so with itself as the key.
    Core::CompositeBool& IsBannerEnabled() final { return isBannerEnabled; }

    void ResetSessionValues() final { sessionValues.Reset(); }
    /// The callback runs before IsInitialized is set.
    void Initialize(std::function<void(bool)> callback) override;

    void ShowBanner(std::string_view placement) final;
    void HideBanner() final;

    bool IsInterstitialReady() const final;
    void ShowInterstitial(std::string_view placement, Ad placementType, AdCallback callback) override;

    bool IsRewardedAdReady() const final;
    void LoadAndShowRewardedAd(std::string_view placement, float timeout, AdCallback callback,
                               bool showInterIfRewardedFailed) override;

    void OpenDebugMenu() final;
    void SetHasUserConsent(bool value) final { adsProvider->SetHasUserConsent(value); }
    void SetDoNotSell(bool value) final { adsProvider->SetDoNotSell(value); }

protected:
    /// Configures the conditions and starts the first load of each format.
    void StartLoads(bool withBanner);

    virtual void OnInterstitialShown(std::string_view placement, Ad placementType, const AdCallbackResult& result,
                                     const AdCallback& callback);
    virtual void OnRewardedDidShow(std::string_view placement, const AdCallbackResult& result,
                                   const AdCallback& callback);
    // A subclass that declares another method of this name hides this one. ApplovinAdsController
    // brings it back with a using declaration.
    virtual void OnRewardedDidFail(std::string_view placement, const AdCallbackResult& result,
                                   const AdCallback& callback);

private:
    // Owns the placement as a string, since the caller's view may be gone by the time a load has
    // ended.
    struct RewardedRequest {
        std::string placement;
        float timeout;
        AdCallback callback;
        bool showInterIfRewardedFailed;
    };

    bool IsSwitchedOff(DisableAdTypes format) const;
    void CreateBanner();
    void UpdateBannerVisibility();

    // Takes the request by value so that the coroutine's frame owns it. A reference could dangle
    // after the first wait.
    Engine::Task<> ProcessRewarded(RewardedRequest request);
    Engine::Task<AdCallbackResult> LoadRewardedAd(float timeout);
    Engine::Task<AdCallbackResult> LoadRewardedAdAsync();
    void OnRewardedLoadEnded(const RewardedRequest& request, const AdCallbackResult& loadResult);
    void ShowRewardedAd(const std::string& placement, const AdCallback& callback);

    bool isAutoLoadAd;
    DisableAdTypes disableAdTypes;
    std::unique_ptr<IAdsProvider> adsProvider;
    // Parts allows for no preloader factory, so do not count on this being set.
    std::unique_ptr<IAdsPreloader> adsPreloader;
    IAdsConditions& adsInterConditions;
    IAdsSessionValues& sessionValues;
    // The type needs its Ads:: prefix because the method of the same name hides it inside the
    // class. It must stay above showMonetizationArea, which is initialized from it.
    Ads::MonetizationAreaHandling monetizationAreaHandling;
    MonetizationArea showMonetizationArea{monetizationAreaHandling};

    bool isInitialized = false;
    bool isAdsEnabled = true;
    bool isRewardProcessing = false;
    bool isInterstitialPreloaded = false;
    std::string bannerPlacement;
    Core::CompositeBool isBannerEnabled{false};
    // Not a flag of its own but a reference into isBannerEnabled, so it must be declared after it.
    Core::ObservableBool& isBannerCreated = isBannerEnabled.Get();

    Engine::Event<bool> rewardLoadingAction;
    PlacementEvent interstitialWillShow;
    PlacementEvent interstitialDidShow;
    ResultEvent interstitialDidFail;
    PlacementEvent rewardedWillShow;
    ResultEvent rewardedDidShow;
    ResultEvent rewardedDidFail;
    // Members are destroyed from the last to the first, so the tasks and this subscription go
    // before the events, flags and provider above them. Keep both at the end.
    Engine::Subscription bannerVisibility;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Ads
