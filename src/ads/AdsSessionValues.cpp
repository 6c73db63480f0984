/*
 * Remembers when each ad format was last shown, what triggered an interstitial and when the
 * session's clock was started. Show times and the start time are read from different kinds of
 * time, so never subtract one from the other.
 */
#include "ads/AdsSessionValues.h"

#include "ads/AdsDebug.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Tolva::Ads {

void AdsSessionValues::SetTriggeredAdPlacement(std::optional<std::string> placement) {
    triggeredAdPlacement = std::move(placement);
}

double AdsSessionValues::GetTimeSinceAppStart() const {
    return clock.Time(Engine::TimeKind::Real) - appStartTime;
}

// Before the first show this is the lowest double, so the time since then comes out huge and no
// cooldown holds the ad back. Formats other than these two throw.
double AdsSessionValues::GetLastTimeAdWasShown(Ad adType) const {
    switch (adType) {
    case Ad::Interstitial:
        return lastTimeInterstitialWasShown;
    case Ad::Rewarded:
        return lastTimeRewardedWasShown;
    default:
        throw std::out_of_range("adType: not supported");
    }
}

// The session number, trigger count and triggered placement are left as they are.
void AdsSessionValues::Reset() {
    lastTimeInterstitialWasShown = NEVER;
    lastTimeRewardedWasShown = NEVER;
    appStartTime = clock.Time(Engine::TimeKind::Real);
}

void AdsSessionValues::InterstitialTriggered(std::string_view placement) {
    triggeredAdPlacement = placement;
    ++triggerCount;
}

void AdsSessionValues::InterstitialShown(std::string_view) {
    lastTimeInterstitialWasShown = clock.Time(SHOW_TIME);
    AdsDebug::Log(fmt::format("interstitial was shown, time={}", lastTimeInterstitialWasShown));
}

void AdsSessionValues::RewardedAdShown(std::string_view) {
    lastTimeRewardedWasShown = clock.Time(SHOW_TIME);
    AdsDebug::Log(fmt::format("rewarded ad was shown, time={}", lastTimeRewardedWasShown));
}

} // namespace Tolva::Ads
