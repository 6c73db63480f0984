#include "ads/AdsSettings.h"

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"

#include <utility>

namespace Tolva::Ads {

namespace {

ApplovinStaticAdsSettings ReadMediation(const Engine::Json& json, std::string sdkKey) {
    ApplovinStaticAdsSettings settings;
    settings.sdkKey = std::move(sdkKey);
    json.at("startAdsMuted").get_to(settings.startAdsMuted);
    const Engine::Json& android = json.at("android");
    android.at("banner").get_to(settings.androidBannerAdUnitId);
    android.at("interstitial").get_to(settings.androidInterstitialAdUnitId);
    android.at("rewarded").get_to(settings.androidRewardedAdUnitId);
    const Engine::Json& ios = json.at("ios");
    ios.at("banner").get_to(settings.iosBannerAdUnitId);
    ios.at("interstitial").get_to(settings.iosInterstitialAdUnitId);
    ios.at("rewarded").get_to(settings.iosRewardedAdUnitId);
    return settings;
}

AmazonAdsSettings ReadBidding(const Engine::Json& json) {
    AmazonAdsSettings settings;
    const Engine::Json& android = json.at("android");
    android.at("app").get_to(settings.androidAmazonAppId);
    android.at("interstitial").get_to(settings.androidInterstitialSlotId);
    android.at("rewarded").get_to(settings.androidRewardedSlotId);
    android.at("phoneBanner").get_to(settings.androidBannerPhoneSlotId);
    android.at("tabletBanner").get_to(settings.androidBannerTabletSlotId);
    const Engine::Json& ios = json.at("ios");
    ios.at("app").get_to(settings.iosAmazonAppId);
    ios.at("interstitial").get_to(settings.iosInterstitialSlotId);
    ios.at("rewarded").get_to(settings.iosRewardedSlotId);
    ios.at("phoneBanner").get_to(settings.iosBannerPhoneSlotId);
    ios.at("tabletBanner").get_to(settings.iosBannerTabletSlotId);
    return settings;
}

} // namespace

AdsSettings AdsSettings::Load(const Engine::AssetFiles& assets, std::string sdkKey) {
    const Engine::Json json = assets.ReadJson("config/ads.json");
    const Engine::Json& disabled = json.at("disableAdTypes");
    const Engine::Json& background = json.at("returnFromBackground");
    return {
        .isAutoLoadAd = json.at("isAutoLoadAd"),
        .disableAdTypes = {disabled.at("banner"), disabled.at("interstitial"), disabled.at("rewarded")},
        .mediation = ReadMediation(json.at("mediationUnits"), std::move(sdkKey)),
        .bidding = ReadBidding(json.at("biddingSlots")),
        .returnFromBackground = {background.at("placement"), background.at("delaySecondsToShow")},
        .att = {json.at("policyUrl"), json.at("termsUrl")},
        .testDeviceIds = json.at("consentTestDeviceIds").get<std::vector<std::string>>(),
    };
}

} // namespace Tolva::Ads
