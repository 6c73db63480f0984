#pragma once

#include "contracts/core/IPreferences.h"
#include "contracts/gameplay/IGameStats.h"

namespace Tolva::Gameplay {

/// Reads the counts once, and stores them at each change. Stored counts that are damaged start again from nothing.
class GameStats final : public IGameStats {
public:
    explicit GameStats(Core::IPreferences& preferences);

    int TotalLevelsCompleted() const override;
    void ChangeCompletedLevels(GameType gameType, int delta) override;
    void SetCompletedLevels(GameType gameType, int count) override;
    int GetTotalLevelsCompletedCount(GameType gameType) const override;

private:
    Core::IPreferences& preferences;
    Core::LevelCounts totalCompleted;
};

} // namespace Tolva::Gameplay
