#pragma once

#include "contracts/gameplay/LevelLayoutType.h"

namespace Tolva::Gameplay {

/// Enters and leaves the special progression, and remembers across launches how its current level stands.
class ISpecialModeService {
public:
    virtual ~ISpecialModeService() = default;

    /// Of the special level that would be played now.
    virtual Gameplay::LevelLayoutType LevelLayoutType() const = 0;
    /// From a special level's load until it is finished, declined or left.
    virtual bool IsLevelInProgress() const = 0;
    /// Whether the last invitation has been dealt with: its level finished, declined or left.
    virtual bool IsCurrentLevelCompleted() const = 0;
    /// Whether the main progression is active.
    virtual bool IsReadyToPlay() const = 0;

    /// Gives up the current special level. Loads nothing.
    virtual void SkipLevel() = 0;
    /// Switches to the special progression and loads or resumes its level.
    virtual void Play() = 0;
    virtual void MarkCurrentLevelAsNotCompleted() = 0;
    /// Switches back to the main progression and loads its level.
    virtual void Exit() = 0;
};

} // namespace Tolva::Gameplay
