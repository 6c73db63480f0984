#pragma once

#include "contracts/gameplay/GameType.h"
#include "contracts/gameplay/LevelIndex.h"

#include <optional>

namespace Tolva::Gameplay {

/// The level completed last in this run; empty until there is one. Filled before LevelCompleted is raised.
class IGameContext {
public:
    virtual ~IGameContext() = default;

    virtual std::optional<LevelIndex> CompletedLevelIndex() const = 0;
    virtual void SetCompletedLevelIndex(std::optional<LevelIndex> levelIndex) = 0;
    virtual std::optional<GameType> CompletedGameType() const = 0;
    virtual void SetCompletedGameType(std::optional<GameType> gameType) = 0;
};

} // namespace Tolva::Gameplay
