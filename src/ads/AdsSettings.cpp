/*
 * Turns tunables/ads.json into one AdsSettings value. Load reads the document, gives the larger
 * nested objects to helpers and fills in the rest itself. Keys are looked up with at, so a missing
 * one throws, and the defaults in the structs do not stand in for it.
 */
#include "ads/AdsSettings.h"

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"

#include <utility>

namespace Tolva::Ads {

namespace {

// True marks a format as disabled. With banner and rewarded true and interstitial false, the
// result is 1 | 0 | 4 = 5.
AdsController::DisableAdTypes ReadDisabled(const Engine::Json& json) {
    using Formats = AdsController::DisableAdTypes;
    const auto flag = [&](const char* key, Formats format) {
        return json.at(key).get<bool>() ? format : Formats::None;
    };
    return flag("banner", Formats::Banner) | flag("interstitial", Formats::Interstitial) |
           flag("rewarded", Formats::Rewarded);
}

// Both platform blocks are read whatever the game runs on, so each must be complete even in a
// build for the other. The key is moved in, as it does not come from the document.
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

// Banners have separate phone and tablet slots on each platform, while the other formats have one.
// As with the mediation units, both platforms must be present.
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
    const Engine::Json json = assets.ReadJson("tunables/ads.json");
    // A reference into json, which therefore has to stay a named local until the result is built.
    const Engine::Json& background = json.at("returnFromBackground");
    // Designated initializers must follow the order in which AdsSettings declares its fields, so
    // add a new field at the same place in both.
    return {
        .isAutoLoadAd = json.at("isAutoLoadAd"),
        .disableAdTypes = ReadDisabled(json.at("disableAdTypes")),
        .mediation = ReadMediation(json.at("mediationUnits"), std::move(sdkKey)),
        .bidding = ReadBidding(json.at("biddingSlots")),
        .returnFromBackground = {background.at("placement"), background.at("delaySecondsToShow")},
        .att = {json.at("policyUrl"), json.at("termsUrl")},
        .testDeviceIds = json.at("consentTestDeviceIds").get<std::vector<std::string>>(),
    };
}

} // namespace Tolva::Ads
