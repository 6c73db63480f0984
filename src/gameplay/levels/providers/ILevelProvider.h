#pragma once

#include "contracts/gameplay/LevelData.h"

#include <string>

namespace Tolva::Gameplay {

class LevelAsset;

/// A pool of levels: turns an index into a level with a stable id. It follows the live config from call to call.
class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;

    virtual const Gameplay::LevelAsset& LevelAsset() = 0;
    virtual int LevelsCount() = 0;
    /// Throws std::out_of_range for an index outside the pool, and UnplayableLevelError for a line that is no level
    /// the game can play, or a pool that has none.
    virtual LevelData GetLevelByIndex(int index) = 0;
    virtual std::string GetLevelId(int index) = 0;
};

/// A pool that keeps its own place, across launches. A stored cursor below 0 counts as 0.
class ISpecialLevelProvider : public virtual ILevelProvider {
public:
    virtual int CurrentIndex() const = 0;
    virtual LevelData GetLevelByCurrentIndex() = 0;
    virtual void SetIndex(int index) = 0;
    virtual void IncreaseIndex() = 0;
    virtual void DecreaseIndex() = 0;
};

} // namespace Tolva::Gameplay
