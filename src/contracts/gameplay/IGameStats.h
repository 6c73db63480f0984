#pragma once

#include "contracts/gameplay/GameType.h"

namespace Tolva::Gameplay {

/// The stored count of completed levels in each progression.
class IGameStats {
public:
    virtual ~IGameStats() = default;

    /// Over all progressions.
    virtual int TotalLevelsCompleted() const = 0;
    /// There is no floor: a tester who steps back can take a count below 0.
    virtual void ChangeCompletedLevels(GameType gameType, int delta) = 0;
    virtual void SetCompletedLevels(GameType gameType, int count) = 0;
    virtual int GetTotalLevelsCompletedCount(GameType gameType) const = 0;
};

} // namespace Tolva::Gameplay
