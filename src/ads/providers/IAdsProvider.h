#pragma once

#include "contracts/ads/AdCallbackResult.h"
#include "contracts/ads/RevenuePaidInfo.h"
#include "engine/runtime/Event.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Tolva::Ads {

/// A source of ads, as the controller drives it. Every callback comes exactly once, on the main thread.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual const Engine::Event<const RevenuePaidInfo&>& RevenuePaid() const = 0;
    virtual void Initialize(std::function<void(bool)> callback) = 0;

    virtual void ShowBanner(std::string_view placement) = 0;
    virtual void HideBanner() = 0;
    virtual void LoadBanner() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view placement, AdCallback callback) = 0;
    virtual void LoadInterstitial() = 0;

    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd(std::string_view placement, AdCallback callback) = 0;
    /// A caller that was still waiting for a load gets Busy, even when the new callback is empty.
    virtual void LoadRewardedAd(AdCallback callback) = 0;
    /// The waiting caller gets Timeout. The load goes on, and its ad serves the next request.
    virtual void StopLoadingRewardedAd() = 0;

    virtual void OpenDebugMenu() = 0;
    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;
};

class IAdsProviderFactory {
public:
    virtual ~IAdsProviderFactory() = default;

    virtual std::unique_ptr<IAdsProvider> CreateProvider() const = 0;
};

} // namespace Tolva::Ads
