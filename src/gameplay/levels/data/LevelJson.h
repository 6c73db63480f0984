#pragma once

#include "contracts/gameplay/LevelState.h"
#include "gameplay/levels/data/LevelSegmentedData.h"

#include <optional>
#include <string>
#include <string_view>

// The two JSON forms of a level: a line of a pool's file, and a saved game. The readers ignore unknown keys, keep the
// default of a missing one, and throw std::runtime_error for a text that is not JSON or has a value of the wrong type.

namespace Tolva::Gameplay {

/// Nothing for a line that is the literal null.
std::optional<LevelSegmentedData> ReadLevelLine(std::string_view line);

/// Nothing for a text that holds no "InitialData". Whether the state makes sense is for CheckLevelState to say.
std::optional<LevelState> ReadLevelState(std::string_view text);
std::string WriteLevelState(const LevelState& state);

} // namespace Tolva::Gameplay
