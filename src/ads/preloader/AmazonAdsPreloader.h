#pragma once

#include "ads/preloader/AmazonAdsSettings.h"
#include "ads/preloader/IAdsPreloader.h"
#include "ads/providers/ApplovinAdsSettings.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/MainThreadDispatcher.h"
#include "sdk/bidding/IHeaderBiddingSdk.h"
#include "sdk/mediation/IMediationSdk.h"

#include <string>

namespace Tolva::Ads {

/// Fetches one header bid for each format in a run, and leaves it, or its error, on the format's mediation unit.
/// That is done on the bidding service's thread, so the mediation service must outlive the bidding service.
class AmazonAdsPreloader final : public IAdsPreloader {
public:
    struct Services {
        Sdk::IHeaderBiddingSdk& bidding;
        Sdk::IMediationSdk& mediation;
        Engine::MainThreadDispatcher dispatcher;
    };

    AmazonAdsPreloader(Services services, const IAmazonAdsSettings& adsSettings,
                       const IApplovinAdsSettings& applovinAdsSettings);

    void Initialize(std::function<void(bool)> callback) override;
    void PreloadBanner(Done done) override;
    void PreloadInterstitial(Done done) override;
    void PreloadRewardedAd(Done done) override;

private:
    enum class Stage { NotPrepared, Preparing, Prepared };

    struct Format {
        Sdk::IAdFormat& ads;
        std::string adUnitId;
        Stage stage = Stage::NotPrepared;
    };

    void Preload(Format& format, const Sdk::BidRequest& request, Done done);
    void RequestBid(Format& format, const Sdk::BidRequest& request, Done done);

    Services services;
    const IAmazonAdsSettings& adsSettings;
    Format banner;
    Format interstitial;
    Format rewardedAd;
    Engine::Lifetime lifetime;
};

class AmazonAdsPreloaderFactory final : public IAdsPreloaderFactory {
public:
    AmazonAdsPreloaderFactory(AmazonAdsPreloader::Services services, const AmazonAdsSettings& amazonAdsSettings,
                              const ApplovinStaticAdsSettings& applovinAdsSettings);

    std::unique_ptr<IAdsPreloader> CreateProvider() const override;

private:
    AmazonAdsPreloader::Services services;
    const AmazonAdsSettings& amazonAdsSettings;
    const ApplovinStaticAdsSettings& applovinAdsSettings;
};

} // namespace Tolva::Ads
