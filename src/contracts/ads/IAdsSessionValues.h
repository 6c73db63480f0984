#pragma once

#include "contracts/ads/Ad.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Ads {

/// What has happened with ads in this run. Nothing of it is stored.
class IAdsSessionValues {
public:
    virtual ~IAdsSessionValues() = default;

    /// The analytics session number; 0 until analytics sets it.
    virtual int Session() const = 0;
    virtual void SetSession(int value) = 0;
    /// The interstitial requests that found no other ad on screen, shown or not.
    virtual int TriggerCount() const = 0;
    virtual const std::optional<std::string>& TriggeredAdPlacement() const = 0;
    virtual void SetTriggeredAdPlacement(std::optional<std::string> placement) = 0;

    /// Real seconds since the launch or the last Reset.
    virtual double GetTimeSinceAppStart() const = 0;
    /// When an ad of that format last ended with success; the lowest double for never.
    /// Throws std::out_of_range for a banner.
    virtual double GetLastTimeAdWasShown(Ad adType) const = 0;
    /// Forgets the show times and restarts GetTimeSinceAppStart. The session and the triggers stay.
    virtual void Reset() = 0;

    virtual void InterstitialTriggered(std::string_view placement) = 0;
    virtual void InterstitialShown(std::string_view placement) = 0;
    virtual void RewardedAdShown(std::string_view placement) = 0;
};

} // namespace Tolva::Ads
