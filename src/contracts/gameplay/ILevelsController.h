#pragma once

#include "contracts/gameplay/GameType.h"
#include "contracts/gameplay/LevelIndex.h"
#include "engine/runtime/Event.h"

namespace Tolva::Gameplay {

class ILevelModel;

/// A progression of levels: decides which comes next, loads it, and records its completion.
/// What the rest of the game is given is a facade that follows whichever progression is active.
class ILevelsController {
public:
    virtual ~ILevelsController() = default;

    virtual const Engine::Event<>& LevelLoaded() const = 0;
    /// Raised before the index advances: handlers still see the finished level, and the game context already filled.
    virtual const Engine::Event<>& LevelCompleted() const = 0;

    virtual bool IsTutorial() const = 0;
    virtual Gameplay::GameType GameType() const = 0;
    /// Null before the first load. The previous level is destroyed once LevelLoaded has been raised.
    virtual ILevelModel* CurrentLevel() const = 0;
    virtual Gameplay::LevelIndex LevelIndex() const = 0;
    /// 0-based.
    virtual int TotalLevelIndex() const = 0;
    /// In coins.
    virtual int LevelCompleteReward() const = 0;

    /// Loads the level at the current index, resuming its saved state. The level in play is dropped unsaved.
    virtual void LoadLevel() = 0;
    /// Records the current level as won and advances. Loads nothing.
    virtual void CompleteLevel() = 0;
    /// Forgets the saved state, so that the next load starts the level afresh.
    virtual void ResetLevelState() = 0;
    virtual void SaveLevelState() = 0;

    // For testers. Each ends by loading a level.
    virtual void SkipTutorial() = 0;
    virtual void MoveLevelsBy(int count) = 0;
    virtual void LoadLevelWithIndex(int index) = 0;
};

} // namespace Tolva::Gameplay
