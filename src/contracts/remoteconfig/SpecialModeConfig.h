#pragma once

#include "contracts/gameplay/LevelLayoutType.h"
#include "engine/runtime/JsonFwd.h"

#include <vector>

namespace Tolva::RemoteConfig {

/// The remote record "special_mode_config". A member that the JSON lacks keeps the value given here.
struct SpecialModeConfig {
    bool popupShowingEnabled = false;
    int popupFirstShow = 7;
    int popupFrequency = 3;
    int levelCompleteReward = 100;
    std::vector<Gameplay::LevelLayoutType> initialLevelOrder;   ///< The layouts of the first special levels.
    std::vector<Gameplay::LevelLayoutType> frequencyLevelOrder; ///< The cycle after them. Never empty once read.
};

/// Throws for a record that could not be played: a negative reward, an unknown layout, or no cycle of layouts.
void from_json(const Engine::Json& json, SpecialModeConfig& config);

} // namespace Tolva::RemoteConfig
