#pragma once

#include "contracts/ads/AdCallbackResult.h"
#include "engine/runtime/Task.h"

#include <string_view>

namespace Tolva::Ads {

/// Ads as screens and boosters use them.
class IAdsPresenter {
public:
    virtual ~IAdsPresenter() = default;

    virtual void ShowBanner(std::string_view placement) = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialReady() const = 0;
    /// Shows one if the conditions allow it. A failure is not shown to the player.
    virtual void ShowInterstitial(std::string_view placement, AdCallback callback) = 0;

    virtual bool IsRewardedAdReady() const = 0;
    /// Shows a spinner while the ad loads, and tells the player of a failure before it calls back.
    virtual void LoadAndShowRewardedAd(std::string_view placement, AdCallback callback) = 0;
};

/// The requests as tasks. Dropping a task ends the wait, not the ad.
inline namespace AdsPresenterExtensions {

Engine::Task<AdCallbackResult> ShowInterstitialAsync(IAdsPresenter& presenter, std::string_view placement);
Engine::Task<AdCallbackResult> LoadAndShowRewardedAdAsync(IAdsPresenter& presenter, std::string_view placement);

} // namespace AdsPresenterExtensions
} // namespace Tolva::Ads
