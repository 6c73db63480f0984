#pragma once

namespace Tolva::RemoteConfig {
class IRemoteConfigValues;
}

namespace Tolva::Screens {

/// Decides after which levels a larger reward is offered for an ad, and how large.
/// After a decline the offers can alternate between double and single, starting with double.
class ExtraRewardOffers {
public:
    static bool IsDue(const RemoteConfig::IRemoteConfigValues& config, int totalLevelIndex);

    /// The coins of the next offer.
    int MakeOffer(const RemoteConfig::IRemoteConfigValues& config, int coinReward);
    void SetClaimed(bool wasClaimed) { isExtraUsedInPrevious = wasClaimed; }

private:
    bool isExtraUsedInPrevious = true;
    bool isExtraDoubledInPrevious = false;
};

} // namespace Tolva::Screens
