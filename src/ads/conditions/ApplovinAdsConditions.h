#pragma once

#include "ads/conditions/IAdsCondition.h"
#include "contracts/ads/AdsAppValues.h"
#include "contracts/ads/IAdsSessionValues.h"
#include "contracts/remoteconfig/IRemoteConfigValues.h"
#include "engine/runtime/Clock.h"

#include <memory>
#include <vector>

namespace Tolva::Ads {

/// The game's rule for interstitials: from a certain level on, and not too soon after an interstitial or a rewarded
/// ad. Its thresholds are those of the last Configure; before the first, everything passes.
class ApplovinAdsConditions final : public IAdsConditions {
public:
    ApplovinAdsConditions(const RemoteConfig::IRemoteConfigValues& remoteConfig, const AdsAppValues& appValues,
                          const IAdsSessionValues& sessionValues, const Engine::Clock& clock)
        : remoteConfig(remoteConfig), appValues(appValues), sessionValues(sessionValues), clock(clock) {}

    void Configure() override;
    bool IsMet() override;

private:
    const RemoteConfig::IRemoteConfigValues& remoteConfig;
    const AdsAppValues& appValues;
    const IAdsSessionValues& sessionValues;
    const Engine::Clock& clock;
    std::vector<std::unique_ptr<IAdsCondition>> adConditions;
};

} // namespace Tolva::Ads
