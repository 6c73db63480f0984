/*
 * Supplies the SDK key, the ad unit ids and the switches that the ad providers read. The
 * fullscreen providers keep a reference to the interface and ask for the unit id at each call, so
 * a changed field counts from the next request on.
 */
#pragma once

#include <string>

namespace Tolva::Ads {

/// How the game is known to the mediation service.
class IApplovinAdsSettings {
public:
    virtual ~IApplovinAdsSettings() = default;

    // The string accessors return references, which stay valid only while the settings object
    // lives.
    virtual const std::string& SdkKey() const = 0;
    virtual const std::string& InterstitialAdUnitId() const = 0;
    virtual const std::string& RewardedAdUnitId() const = 0;
    virtual const std::string& BannerAdUnitId() const = 0;
    virtual bool StartAdsMuted() const = 0;
    virtual bool NotifyBannerAdRevenue() const = 0;
};

/// The units of each store. Every build so far answers with the Android ones.
struct ApplovinStaticAdsSettings final : IApplovinAdsSettings {
    std::string sdkKey;
    std::string iosBannerAdUnitId;
    std::string iosInterstitialAdUnitId;
    std::string iosRewardedAdUnitId;
    std::string androidBannerAdUnitId;
    std::string androidInterstitialAdUnitId;
    std::string androidRewardedAdUnitId;
    bool startAdsMuted = true;

    const std::string& SdkKey() const override { return sdkKey; }
    const std::string& InterstitialAdUnitId() const override { return androidInterstitialAdUnitId; }
    const std::string& RewardedAdUnitId() const override { return androidRewardedAdUnitId; }
    const std::string& BannerAdUnitId() const override { return androidBannerAdUnitId; }
    bool StartAdsMuted() const override { return startAdsMuted; }
    // Fixed at false with no field behind it, unlike the muted flag, which can be changed per
    // instance.
    bool NotifyBannerAdRevenue() const override { return false; }
};

} // namespace Tolva::Ads
