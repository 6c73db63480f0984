/*
 * Runs a small state machine per ad format, so that a header bid is requested once and its result
 * sits on the mediation unit before the caller goes on to load. The public preload calls pick the
 * slot and size and hand them to Preload, which starts RequestBid, drops the call or answers at
 * once, depending on the format's stage. The service's reply crosses two threads: the result is
 * written to the unit first, and the completion is then posted to the dispatcher. A failed bid
 * completes the format just as a successful one does.
 */
#include "ads/preloader/AmazonAdsPreloader.h"

#include "core/logging/DevLog.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>
#include <utility>

namespace Tolva::Ads {

namespace {

using Kind = Sdk::BidRequest::Kind;

constexpr std::string_view AD_NETWORK = "mediation";
constexpr std::string_view RESPONSE_PARAMETER = "amazon_ad_response";
constexpr std::string_view ERROR_PARAMETER = "amazon_ad_error";

// Interstitial and rewarded bids share this 320 by 480 video shape and differ only in their slot.
Sdk::BidRequest VideoRequest(const std::string& slotId) {
    return {Kind::Video, slotId, 320, 480};
}

void LogOutcome(Kind kind, const std::optional<Sdk::BidError>& error) {
    if (!error) {
        Core::DevLog::Info(kind == Kind::Banner ? "Amazon banner loaded" : "Loaded amazon interstitial");
    } else if (kind == Kind::Banner) {
        Core::DevLog::Warn(fmt::format("Failed to load amazon banner with message: {}", error->nativeError));
    } else {
        Core::DevLog::Warn("Failed to load amazon interstitial with message " + error->message);
    }
}

} // namespace

// The bidding slots come from adsSettings, which is kept by reference and must outlive the
// preloader. The mediation unit ids are copied into the formats here, and applovinAdsSettings is
// not used afterwards.
AmazonAdsPreloader::AmazonAdsPreloader(Services services, const IAmazonAdsSettings& adsSettings,
                                       const IApplovinAdsSettings& applovinAdsSettings)
    : services(services),
      adsSettings(adsSettings), banner{services.mediation.Banners(), applovinAdsSettings.BannerAdUnitId()},
      interstitial{services.mediation.Interstitials(), applovinAdsSettings.InterstitialAdUnitId()},
      rewardedAd{services.mediation.RewardedAds(), applovinAdsSettings.RewardedAdUnitId()} {}

void AmazonAdsPreloader::Initialize(std::function<void(bool)> callback) {
    services.bidding.Initialize(adsSettings.AmazonAppId());
    services.bidding.SetAdNetworkInfo(AD_NETWORK);
    if (callback) {
        // Reports success at once, without waiting for any reply from the bidding service.
        callback(true);
    }
}

void AmazonAdsPreloader::PreloadBanner(Done done) {
    // Slot and size are chosen together: a tablet asks for 728x90 on the tablet slot, anything
    // else for 320x50 on the phone slot.
    const Sdk::BidRequest request = services.mediation.IsTablet()
                                        ? Sdk::BidRequest{Kind::Banner, adsSettings.BannerTabletSlotId(), 728, 90}
                                        : Sdk::BidRequest{Kind::Banner, adsSettings.BannerPhoneSlotId(), 320, 50};
    Preload(banner, request, std::move(done));
}

void AmazonAdsPreloader::PreloadInterstitial(Done done) {
    Preload(interstitial, VideoRequest(adsSettings.InterstitialSlotId()), std::move(done));
}

void AmazonAdsPreloader::PreloadRewardedAd(Done done) {
    Preload(rewardedAd, VideoRequest(adsSettings.RewardedSlotId()), std::move(done));
}

// With calls A, B and C for one format, A requests the bid, B arrives while the stage is Preparing
// and does nothing, and C arrives after completion and has its callback run before this returns.
// Nothing sets a stage back, so a failed bid is not requested again.
void AmazonAdsPreloader::Preload(Format& format, const Sdk::BidRequest& request, Done done) {
    if (format.stage == Stage::NotPrepared) {
        RequestBid(format, request, std::move(done));
    } else if (format.stage == Stage::Prepared && done) {
        done();
    }
}

void AmazonAdsPreloader::RequestBid(Format& format, const Sdk::BidRequest& request, Done done) {
    // Set before LoadBid, so that a further call for this format cannot start a second bid while
    // the first is pending.
    format.stage = Stage::Preparing;
    // The callback refers to a format inside the preloader, so it is wrapped by the lifetime guard
    // and run through the dispatcher.
    const auto finish = lifetime.Guard(
        [&format, kind = request.kind, done = std::move(done)](const std::optional<Sdk::BidError>& error) {
            LogOutcome(kind, error);
            if (done) {
                done();
            }
            format.stage = Stage::Prepared;
        });

    // This runs on the bidding service's thread, so it holds copies and touches nothing of the preloader.
    const auto deliver = [&ads = format.ads, adUnitId = format.adUnitId, dispatcher = services.dispatcher,
                          finish](std::string_view key, std::string value, std::optional<Sdk::BidError> error) {
        // The parameter is set before the completion is posted, so the caller's load finds the bid
        // or the error already on the unit.
        ads.SetLocalExtraParameter(adUnitId, key, std::move(value));
        dispatcher.Post([finish, error = std::move(error)] { finish(error); });
    };
    services.bidding.LoadBid(
        request, [deliver](const Sdk::BidResponse& bid) { deliver(RESPONSE_PARAMETER, bid.payload, std::nullopt); },
        [deliver](const Sdk::BidError& error) { deliver(ERROR_PARAMETER, error.nativeError, error); });
}

// Settings are held by reference and must outlive the factory. The Amazon settings must also
// outlive every preloader it makes.
AmazonAdsPreloaderFactory::AmazonAdsPreloaderFactory(AmazonAdsPreloader::Services services,
                                                     const AmazonAdsSettings& amazonAdsSettings,
                                                     const ApplovinStaticAdsSettings& applovinAdsSettings)
    : services(std::move(services)), amazonAdsSettings(amazonAdsSettings), applovinAdsSettings(applovinAdsSettings) {}

// Each preloader starts with its formats unprepared, so a new one requests its bids afresh.
std::unique_ptr<IAdsPreloader> AmazonAdsPreloaderFactory::CreateProvider() const {
    return std::make_unique<AmazonAdsPreloader>(services, amazonAdsSettings, applovinAdsSettings);
}

} // namespace Tolva::Ads
