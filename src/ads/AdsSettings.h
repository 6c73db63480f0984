#pragma once

#include "ads/AdsController.h"
#include "ads/ReturnFromBackground.h"
#include "ads/preloader/AmazonAdsSettings.h"
#include "ads/privacy/AttSettings.h"
#include "ads/providers/ApplovinAdsSettings.h"

#include <string>
#include <vector>

namespace Tolva::Engine {
class AssetFiles;
}

namespace Tolva::Ads {

/// tunables/ads.json.
struct AdsSettings {
    bool isAutoLoadAd = true;
    AdsController::DisableAdTypes disableAdTypes = AdsController::DisableAdTypes::None;
    ApplovinStaticAdsSettings mediation;
    AmazonAdsSettings bidding;
    InterstitialReturnFromBackgroundWithDelay::Settings returnFromBackground;
    AttSettings att;
    std::vector<std::string> testDeviceIds;

    /// The mediation service's key is not shipped with the assets, so it is handed in.
    static AdsSettings Load(const Engine::AssetFiles& assets, std::string sdkKey);
};

} // namespace Tolva::Ads
