#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "sdk/mediation/MediationRecords.h"

#include <span>
#include <string>
#include <string_view>

namespace Tolva::Sdk {

/// What becomes of the ads of one format. Raised on the main thread, never inside the call that caused it.
struct AdEvents {
    Engine::Event<const AdInfo&> loaded;
    Engine::Event<const AdError&> loadFailed;
    Engine::Event<const AdInfo&> displayed;
    Engine::Event<const AdError&, const AdInfo&> displayFailed;
    Engine::Event<const AdInfo&> revenuePaid;
    Engine::Event<const AdReward&> rewardReceived; ///< Rewarded ads only, before `hidden`.
    Engine::Event<const AdInfo&> hidden;
};

/// The ad units of one format.
class IAdFormat {
public:
    virtual ~IAdFormat() = default;

    virtual const AdEvents& Events() const = 0;
    /// Leaves a value for the networks' adapters to find at the unit's next load. Any thread may call.
    virtual void SetLocalExtraParameter(std::string_view adUnitId, std::string_view key, std::string value) = 0;
};

/// A load ends in `loaded` or `loadFailed`. A show uses the loaded ad up, and ends in `hidden` or `displayFailed`.
class IFullscreenAds : public IAdFormat {
public:
    virtual void Load(std::string_view adUnitId) = 0;
    virtual bool IsReady(std::string_view adUnitId) const = 0;
    virtual void Show(std::string_view adUnitId, std::string_view placement) = 0;
};

/// A banner sits at the bottom centre of the screen and loads by itself. One that was asked to show before it was
/// created appears when it is.
class IBannerAds : public IAdFormat {
public:
    virtual void Create(std::string_view adUnitId) = 0;
    virtual void SetBackgroundColor(std::string_view adUnitId, Engine::Color color) = 0;
    virtual void SetPlacement(std::string_view adUnitId, std::string_view placement) = 0;
    virtual void Show(std::string_view adUnitId) = 0;
    virtual void Hide(std::string_view adUnitId) = 0;
};

/// What the mediation service knows of the screen. It answers before the service has started.
class IAdScreenMetrics {
public:
    virtual ~IAdScreenMetrics() = default;

    virtual bool IsTablet() const = 0;
    /// The height of a banner as wide as the screen, in density-independent pixels (160 to the inch).
    virtual float AdaptiveBannerHeight() const = 0;
};

/// The ad mediation service. Main thread only, unless a member says otherwise.
class IMediationSdk : public IAdScreenMetrics {
public:
    /// Raised once for each Initialize, on a later frame.
    virtual const Engine::Event<const MediationConfiguration&>& Initialized() const = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Initialize(std::span<const std::string> adUnitIds) = 0;

    virtual IBannerAds& Banners() = 0;
    virtual IFullscreenAds& Interstitials() = 0;
    virtual IFullscreenAds& RewardedAds() = 0;

    virtual void SetMuted(bool value) = 0;
    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetDoNotSell(bool value) = 0;
    virtual void SetUserId(std::string_view id) = 0;

    virtual bool IsVerboseLoggingEnabled() const = 0;
    virtual void SetVerboseLogging(bool value) = 0;
    /// Opens a page, over the game, that shows each unit's state.
    virtual void ShowMediationDebugger() = 0;
};

} // namespace Tolva::Sdk
