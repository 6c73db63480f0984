#pragma once

#include "contracts/ads/IAdsSessionValues.h"
#include "engine/runtime/Clock.h"

#include <limits>

namespace Tolva::Ads {

class AdsSessionValues final : public IAdsSessionValues {
public:
    /// The time that show times and cooldowns are measured in. It stands still while the player is away, so a
    /// cooldown runs down only in play.
    static constexpr Engine::TimeKind SHOW_TIME = Engine::TimeKind::Unscaled;

    explicit AdsSessionValues(const Engine::Clock& clock) : clock(clock) {}

    int Session() const override { return session; }
    void SetSession(int value) override { session = value; }
    int TriggerCount() const override { return triggerCount; }
    const std::optional<std::string>& TriggeredAdPlacement() const override { return triggeredAdPlacement; }
    void SetTriggeredAdPlacement(std::optional<std::string> placement) override;

    double GetTimeSinceAppStart() const override;
    double GetLastTimeAdWasShown(Ad adType) const override;
    void Reset() override;

    void InterstitialTriggered(std::string_view placement) override;
    void InterstitialShown(std::string_view placement) override;
    void RewardedAdShown(std::string_view placement) override;

private:
    static constexpr double NEVER = std::numeric_limits<double>::lowest();

    const Engine::Clock& clock;
    double lastTimeInterstitialWasShown = NEVER;
    double lastTimeRewardedWasShown = NEVER;
    double appStartTime = 0.0;
    int session = 0;
    int triggerCount = 0;
    std::optional<std::string> triggeredAdPlacement;
};

} // namespace Tolva::Ads
