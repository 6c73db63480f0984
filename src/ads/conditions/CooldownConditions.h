#pragma once

#include "ads/conditions/IAdsCondition.h"
#include "contracts/ads/AdsAppValues.h"
#include "contracts/ads/IAdsSessionValues.h"
#include "engine/runtime/Clock.h"

namespace Tolva::Ads {

struct CooldownAdConditionConfig {
    float cooldown = 0.0f; ///< Seconds.
    Ad afterAdType = Ad::Interstitial;
};

/// Met once more than the cooldown has passed since the last ad of a format, and before the first.
class CooldownAdCondition final : public IAdsCondition {
public:
    CooldownAdCondition(CooldownAdConditionConfig config, const IAdsSessionValues& adsSessionValues,
                        const Engine::Clock& clock);

    bool IsMet() override;

private:
    CooldownAdConditionConfig config;
    const IAdsSessionValues& adsSessionValues;
    const Engine::Clock& clock;
};

struct InterCooldownConditionConfig {
    float cooldown = 0.0f;        ///< Seconds.
    float restartCooldown = 0.0f; ///< Seconds.
    Ad afterAdType = Ad::Interstitial;
};

/// The same, with another cooldown after an interstitial that followed a restart.
class InterCooldownCondition final : public IAdsCondition {
public:
    InterCooldownCondition(InterCooldownConditionConfig config, const IAdsSessionValues& adsSessionValues,
                           const AdsAppValues& adsAppValues, const Engine::Clock& clock);

    bool IsMet() override;

private:
    InterCooldownConditionConfig config;
    const IAdsSessionValues& adsSessionValues;
    const AdsAppValues& adsAppValues;
    const Engine::Clock& clock;
};

} // namespace Tolva::Ads
