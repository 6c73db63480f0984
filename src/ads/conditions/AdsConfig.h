#pragma once

#include "ads/conditions/IAdsCondition.h"
#include "ads/conditions/SkipConditions.h"
#include "contracts/ads/IAdsSessionValues.h"
#include "engine/runtime/Clock.h"

#include <memory>
#include <vector>

namespace Tolva::Ads {

/// A fixed set of interstitial conditions, for a composition that does not take them from remote configuration.
struct AdsConfig {
    struct LineItem {
        int limitPerSession = 0;
    };

    float defaultMinimumDelay = 0.0f; ///< Seconds after any fullscreen ad.
    SkipConfig defaultSkipConfig;
    std::vector<LineItem> defaultOrder;

    std::vector<std::unique_ptr<IAdsCondition>> CreateConditions(const IAdsSessionValues& sessionValues,
                                                                 const Engine::Clock& clock) const;
};

} // namespace Tolva::Ads
