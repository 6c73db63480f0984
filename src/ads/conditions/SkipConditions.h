#pragma once

#include "ads/conditions/IAdsCondition.h"
#include "contracts/ads/AdsAppValues.h"
#include "contracts/ads/IAdsSessionValues.h"

#include <string>

namespace Tolva::Ads {

/// Spares a new player: met from a level index on.
class InterSkipCondition final : public IAdsCondition {
public:
    InterSkipCondition(const AdsAppValues& appValues, int interFromLevel);

    bool IsMet() override;

private:
    const AdsAppValues& appValues;
    int interFromLevel;
};

struct SkipConfig {
    int firstSessionsCount = 0; ///< Sessions without any interstitial.
    float secondsInApp = 0.0f;  ///< The quiet start of the first session.
    int triggersCount = 0;      ///< The request of a run from which on they are shown.

    std::string ToString() const;
};

/// Spares the first sessions, the first moments and the first requests of a run.
class SkipAdCondition final : public IAdsCondition {
public:
    SkipAdCondition(const IAdsSessionValues& sessionValues, SkipConfig skipConfig);

    bool IsMet() override;

private:
    const IAdsSessionValues& sessionValues;
    SkipConfig skipConfig;
};

struct SkipEveryAdConditionConfig {
    int showEvery = 0;
};

/// Met at the first attempt and at every `showEvery`-th after it; never when that is 0 or less.
class ShowEveryAdCondition final : public IAdsCondition {
public:
    explicit ShowEveryAdCondition(SkipEveryAdConditionConfig config);

    bool IsMet() override;

private:
    SkipEveryAdConditionConfig config;
    int attemptsTillNextShow = 1;
};

} // namespace Tolva::Ads
