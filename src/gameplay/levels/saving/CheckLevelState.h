#pragma once

#include "contracts/gameplay/LevelState.h"

namespace Tolva::Gameplay {

struct GameFieldLayouts;

/// Throws std::runtime_error, naming the fault, unless the state can be shown, played on, and undone to its first step.
/// A saved state's own copy of its level may be from another config or version, so that is checked too.
void CheckLevelState(const LevelState& state, const GameFieldLayouts& layouts);

} // namespace Tolva::Gameplay
