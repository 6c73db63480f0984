#pragma once

#include "ads/AdsController.h"
#include "contracts/ads/AdsAppValues.h"
#include "contracts/analytics/IAnalyticsTracker.h"
#include "contracts/gameplay/IGameContext.h"
#include "contracts/gameplay/IGameTypeController.h"
#include "contracts/gameplay/ILevelsController.h"
#include "contracts/remoteconfig/IRemoteConfigService.h"

#include <vector>

namespace Tolva::Ads {

/// The game's ads controller: it loads right after the start-up, keeps the conditions current, and reports every
/// impression and every ad that could not be shown to analytics.
class ApplovinAdsController final : public AdsController {
public:
    ApplovinAdsController(const Parts& parts, Analytics::IAnalyticsTracker& analytics,
                          const RemoteConfig::IRemoteConfigService& remoteConfig, AdsAppValues& appValues,
                          const Gameplay::IGameContext& gameContext);

    void Initialize(std::function<void(bool)> callback) override;

    /// Where revenue reports find the level being played. Null while there is no game scene.
    void SetLevelsController(const Gameplay::ILevelsController* value) { levelsController = value; }
    void SetGameTypeController(const Gameplay::IGameTypeController* value) { gameTypeController = value; }

private:
    void OnRemoteConfigChanged() { AdsInterConditions().Configure(); }
    void OnRevenuePaid(const RevenuePaidInfo& info);
    void OnInterstitialDidShow(std::string_view placement);
    void OnInterstitialDidFail(std::string_view placement, const AdCallbackResult& result);
    using AdsController::OnRewardedDidFail;
    void OnRewardedDidFail(std::string_view placement, const AdCallbackResult& result);
    void TrackAdNotShown(std::string_view placement, const AdCallbackResult& result, Ad format);
    std::vector<Analytics::AnalyticParameter> LevelParameters(bool isLevelFinish) const;

    Analytics::IAnalyticsTracker& analytics;
    AdsAppValues& appValues;
    const Gameplay::IGameContext& gameContext;
    const Gameplay::ILevelsController* levelsController = nullptr;
    const Gameplay::IGameTypeController* gameTypeController = nullptr;
    Engine::Subscriptions subscriptions;
    Engine::TaskScope loadStep;
};

} // namespace Tolva::Ads
