/*
 * Builds a fixed list of ad conditions from the values in AdsConfig: two cooldowns, then the skip
 * rule. The conditions copy their settings but keep references to the session values and the
 * clock, which must outlive them.
 */
#include "ads/conditions/AdsConfig.h"

#include "ads/conditions/CooldownConditions.h"

namespace Tolva::Ads {

std::vector<std::unique_ptr<IAdsCondition>> AdsConfig::CreateConditions(const IAdsSessionValues& sessionValues,
                                                                        const Engine::Clock& clock) const {
    std::vector<std::unique_ptr<IAdsCondition>> conditions;
    // A cooldown condition watches a single ad format, so the same delay needs one condition for
    // each.
    for (const Ad afterAdType : {Ad::Interstitial, Ad::Rewarded}) {
        const CooldownAdConditionConfig cooldown{defaultMinimumDelay, afterAdType};
        conditions.push_back(std::make_unique<CooldownAdCondition>(cooldown, sessionValues, clock));
    }
    conditions.push_back(std::make_unique<SkipAdCondition>(sessionValues, defaultSkipConfig));
    return conditions;
}

} // namespace Tolva::Ads
