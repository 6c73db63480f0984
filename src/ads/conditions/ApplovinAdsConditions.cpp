/*
 * Builds the interstitial conditions from remote configuration and asks them together. Configure
 * reads the thresholds and replaces the whole list; IsMet then works on that list, so a changed
 * remote value has no effect until Configure runs again.
 */
#include "ads/conditions/ApplovinAdsConditions.h"

#include "ads/conditions/CooldownConditions.h"
#include "ads/conditions/SkipConditions.h"
#include "contracts/remoteconfig/Keys.h"

#include <algorithm>

namespace Tolva::Ads {

void ApplovinAdsConditions::Configure() {
    namespace Keys = RemoteConfig::Keys;
    // All values are read before the old list is cleared, so a read that throws leaves the
    // previous conditions in force.
    const auto continueCooldown = static_cast<float>(remoteConfig.Item(Keys::InterstitialContinueCooldown));
    const auto afterRewardCooldown = static_cast<float>(remoteConfig.Item(Keys::InterstitialAfterRewardCooldown));
    const auto restartCooldown = static_cast<float>(remoteConfig.Item(Keys::InterstitialRestartCooldown));
    const int startLevel = remoteConfig.Item(Keys::InterstitialStartShowingLevel);

    adConditions.clear();
    adConditions.push_back(std::make_unique<InterSkipCondition>(appValues, startLevel));
    // The restart cooldown replaces the continue cooldown while the level counts as restarted; the
    // two are not added.
    adConditions.push_back(std::make_unique<InterCooldownCondition>(
        InterCooldownConditionConfig{continueCooldown, restartCooldown, Ad::Interstitial}, sessionValues, appValues,
        clock));
    adConditions.push_back(std::make_unique<CooldownAdCondition>(
        CooldownAdConditionConfig{afterRewardCooldown, Ad::Rewarded}, sessionValues, clock));
}

bool ApplovinAdsConditions::IsMet() {
    // Stops at the first condition that fails, so the later ones are neither asked nor logged. An
    // empty list passes.
    return std::ranges::all_of(adConditions, [](const auto& condition) { return condition->IsMet(); });
}

} // namespace Tolva::Ads
