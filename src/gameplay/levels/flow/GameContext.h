/*
 * Holds the index and game type of the last recorded completion, which
 * LevelRunner::RecordCompletion fills before it raises its event.
 */
#pragma once

#include "contracts/gameplay/IGameContext.h"

#include <utility>

namespace Tolva::Gameplay {

/// Kept in memory only.
class GameContext final : public IGameContext {
public:
    std::optional<LevelIndex> CompletedLevelIndex() const override { return completedLevelIndex; }
    void SetCompletedLevelIndex(std::optional<LevelIndex> levelIndex) override {
        completedLevelIndex = std::move(levelIndex);
    }
    std::optional<GameType> CompletedGameType() const override { return completedGameType; }
    void SetCompletedGameType(std::optional<GameType> gameType) override { completedGameType = gameType; }

private:
    // Both stay empty until a completion is recorded, and an empty optional passed to a setter
    // clears them again.
    std::optional<LevelIndex> completedLevelIndex;
    std::optional<GameType> completedGameType;
};

} // namespace Tolva::Gameplay
