#pragma once

// Fired on the signal bus by the testers' tools; each acts on the active progression.

namespace Tolva::Gameplay {

struct DebugLevelCompleteSignal {};
struct DebugSkipTutorialSignal {};
struct DebugPass100LevelsSignal {};
struct DebugBack20LevelsSignal {};

struct DebugMoveToLevelSignal {
    int levelIndex = 0; ///< 0-based.
};

} // namespace Tolva::Gameplay
