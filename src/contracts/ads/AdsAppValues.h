#pragma once

#include "contracts/core/IPreferences.h"

namespace Tolva::Ads {

/// The two facts about the game that decide whether an interstitial is due.
class AdsAppValues {
public:
    explicit AdsAppValues(const Core::IPreferences& preferences) : preferences(preferences) {}

    int TotalLevelIndex() const { return preferences.TotalLevelIndex(); }

    /// Whether the last interstitial followed a restart, which gives the next one a cooldown of its own.
    bool IsLevelRestarted() const { return isLevelRestarted; }
    void SetIsLevelRestarted(bool value) { isLevelRestarted = value; }

private:
    const Core::IPreferences& preferences;
    bool isLevelRestarted = false;
};

} // namespace Tolva::Ads
