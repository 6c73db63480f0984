/*
 * Adds the game's own reactions to the shared controller by subscribing to its events. Config
 * changes refresh the conditions, a shown interstitial updates the app values, and revenue and
 * failures become analytics reports. Start-up is wrapped so that the loads begin in a step of
 * their own after the caller has heard the status. Revenue reports read the level from the scene
 * controllers set at that moment, so those pointers must be cleared before their targets go away.
 */
#include "ads/ApplovinAdsController.h"

#include "ads/RevenueWaterfallInfoExtensions.h"
#include "contracts/ads/AdPlacements.h"
#include "engine/runtime/Waits.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace Tolva::Ads {

// The handlers capture this. The subscriptions belong to the subclass, so they are destroyed
// before the base class and the events and provider it holds.
ApplovinAdsController::ApplovinAdsController(const Parts& parts, Analytics::IAnalyticsTracker& analytics,
                                             const RemoteConfig::IRemoteConfigService& remoteConfig,
                                             AdsAppValues& appValues, const Gameplay::IGameContext& gameContext)
    : AdsController(parts), analytics(analytics), appValues(appValues), gameContext(gameContext) {
    subscriptions += remoteConfig.RemoteConfigChanged().Subscribe([this] { OnRemoteConfigChanged(); });
    subscriptions += RevenuePaid().Subscribe([this](const RevenuePaidInfo& info) { OnRevenuePaid(info); });
    subscriptions +=
        InterstitialDidShow().Subscribe([this](std::string_view placement) { OnInterstitialDidShow(placement); });
    subscriptions +=
        InterstitialDidFail().Subscribe([this](std::string_view placement, const AdCallbackResult& result) {
            OnInterstitialDidFail(placement, result);
        });
    subscriptions += RewardedDidFail().Subscribe(
        [this](std::string_view placement, const AdCallbackResult& result) { OnRewardedDidFail(placement, result); });
}

void ApplovinAdsController::Initialize(std::function<void(bool)> callback) {
    AdsController::Initialize([this, callback = std::move(callback)](bool status) {
        if (callback) {
            callback(status);
        }
        // The base runs this callback before it sets IsInitialized, so starting the loads right
        // here would run them with the flag still false. IsAdsEnabled is read when the step runs,
        // so a caller that turns ads off in its callback gets no banner load.
        loadStep.Start(Engine::After(0, [this] { StartLoads(IsAdsEnabled()); }));
    });
}

void ApplovinAdsController::OnInterstitialDidShow(std::string_view placement) {
    // Set both ways: an interstitial at any other placement clears the flag again.
    appValues.SetIsLevelRestarted(placement == AdPlacements::RESTART_LEVEL_PLACEMENT);
}

void ApplovinAdsController::OnInterstitialDidFail(std::string_view placement, const AdCallbackResult& result) {
    TrackAdNotShown(placement, result, Ad::Interstitial);
}

void ApplovinAdsController::OnRewardedDidFail(std::string_view placement, const AdCallbackResult& result) {
    TrackAdNotShown(placement, result, Ad::Rewarded);
}

void ApplovinAdsController::TrackAdNotShown(std::string_view placement, const AdCallbackResult& result, Ad format) {
    // An ad that the player dismissed is not one that could not be shown, so it is left out of the
    // report.
    if (result.success || result.IsDismissed()) {
        return;
    }
    analytics.TrackAdNotShown({.placement = std::string(placement),
                               .reason = std::string(AdFailureReasonExtensions::AnalyticsReason(result.failure.reason)),
                               .errorCode = result.failure.errorCode,
                               .adFormat = std::string(AdExtensions::AnalyticsString(format)),
                               .network = result.failure.network});
}

void ApplovinAdsController::OnRevenuePaid(const RevenuePaidInfo& info) {
    // Revenue that arrives before analytics is ready is dropped, not queued.
    if (!analytics.IsInitialized()) {
        return;
    }
    auto parameters = LevelParameters(info.placement == AdPlacements::CONTINUE_LEVEL_PLACEMENT);
    // A waterfall equal to a default one carries no data, so the report then has the level
    // parameters alone.
    if (info.waterfallInfo != RevenueWaterfallInfo{}) {
        const Analytics::WaterfallParameters waterfall{
            RevenueWaterfallInfoExtensions::AnalyticsInfo(info.waterfallInfo)};
        std::ranges::copy(waterfall.GetWaterfallParameters(), std::back_inserter(parameters));
    }
    analytics.TrackRevenue({.revenue = info.revenue,
                            .placement = info.placement,
                            .adFormat = std::string(AdExtensions::AnalyticsString(info.ad)),
                            .network = info.network,
                            .additionalParameters = std::move(parameters)});
}

// The levels controller comes first, as it knows both level and mode. The game type controller
// gives only the mode, so the level stays at its defaults, and with neither set the mode does too.
std::vector<Analytics::AnalyticParameter> ApplovinAdsController::LevelParameters(bool isLevelFinish) const {
    Gameplay::LevelIndex level;
    Gameplay::GameType gameType = Gameplay::GameType::Default;
    if (levelsController != nullptr) {
        level = levelsController->LevelIndex();
        gameType = levelsController->GameType();
    } else if (gameTypeController != nullptr) {
        gameType = gameTypeController->CurrentType();
    }
    if (isLevelFinish) {
        // The next level is already loaded behind that ad, but the ad belongs to the one just won.
        level = gameContext.CompletedLevelIndex().value_or(level);
        // Level and mode fall back separately: if only the completed level is known, the mode
        // still comes from the current controller.
        gameType = gameContext.CompletedGameType().value_or(gameType);
    }
    // An empty id is sent as a missing value, not as empty text. The position goes out as text, so
    // 12 becomes "12".
    return {{"level_id", level.id.empty() ? std::nullopt : std::optional(level.id)},
            {"position", std::to_string(level.position)},
            {"mode", Gameplay::GameTypeExtensions::AnalyticsString(gameType)}};
}

} // namespace Tolva::Ads
