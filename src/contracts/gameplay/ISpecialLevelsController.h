#pragma once

#include "contracts/gameplay/ILevelsController.h"
#include "contracts/gameplay/LevelLayoutType.h"

namespace Tolva::Gameplay {

/// The special progression. Its LevelIndex names the level that would be played now, loaded or not.
class ISpecialLevelsController : public ILevelsController {
public:
    virtual LevelLayoutType CurrentLayoutType() const = 0;
    /// Advances past the current level without counting it as won. Raises nothing and loads nothing.
    virtual void SkipLevel() = 0;
};

} // namespace Tolva::Gameplay
