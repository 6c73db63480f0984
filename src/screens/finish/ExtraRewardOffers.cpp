/*
 * Works out from remote config whether an extra reward is due and how many coins it brings.
 * `IsDue` keeps no state, while `MakeOffer` depends on the previous offer and on what `SetClaimed`
 * last recorded.
 */
#include "screens/finish/ExtraRewardOffers.h"

#include "contracts/remoteconfig/IRemoteConfigValues.h"
#include "contracts/remoteconfig/Keys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tolva::Screens {

namespace Keys = RemoteConfig::Keys;

// The sums are wide because a server may send any int.

bool ExtraRewardOffers::IsDue(const RemoteConfig::IRemoteConfigValues& config, int totalLevelIndex) {
    const std::int64_t sinceFirst = std::int64_t{totalLevelIndex} - config.Item(Keys::StartShowingExtraRewardLevel);
    const int frequency = config.Item(Keys::ShowExtraRewardLevelFrequency);
    // A start of 5 and a frequency of 3 give levels 5, 8 and 11. A frequency of 0 leaves just the
    // start level, and avoids a division by zero.
    const std::int64_t remainder = frequency == 0 ? sinceFirst : sinceFirst % frequency;
    return config.Item(Keys::IsExtraRewardEnabled) && sinceFirst >= 0 && remainder == 0;
}

int ExtraRewardOffers::MakeOffer(const RemoteConfig::IRemoteConfigValues& config, int coinReward) {
    std::int64_t multiplier = std::max(0, config.Item(Keys::ExtraRewardMultiplier));
    if (config.Item(Keys::IsDoubleExtraRewardEnabled)) {
        // A claim makes the next offer single. Declines in a row give double, single, double.
        isExtraDoubledInPrevious = !isExtraUsedInPrevious && !isExtraDoubledInPrevious;
        multiplier *= isExtraDoubledInPrevious ? 2 : 1;
    }
    return static_cast<int>(std::min<std::int64_t>(coinReward * multiplier, std::numeric_limits<int>::max()));
}

} // namespace Tolva::Screens
