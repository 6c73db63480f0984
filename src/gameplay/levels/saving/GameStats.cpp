/*
 * Keeps completed level counts per game type in memory and writes the whole map back at each
 * change.
 */
#include "gameplay/levels/saving/GameStats.h"

#include "core/logging/DevLog.h"
#include "engine/runtime/Saturating.h"

#include <stdexcept>

namespace Tolva::Gameplay {

GameStats::GameStats(Core::IPreferences& preferences) : preferences(preferences) {
    try {
        // If this throws, the map stays empty and every count reads as 0. The next change then
        // overwrites what was stored.
        totalCompleted = preferences.TotalCompletedLevelsCount();
    } catch (const std::runtime_error& error) {
        Core::DevLog::LogException(error);
    }
}

int GameStats::TotalLevelsCompleted() const {
    int total = 0;
    for (const auto& [gameType, count] : totalCompleted) {
        // Saturating, so that large counts stop at the limit of int.
        total = Engine::SaturatingAdd(total, count);
    }
    return total;
}

void GameStats::ChangeCompletedLevels(GameType gameType, int delta) {
    // A type with no entry counts from 0, so a delta of 1 stores 1.
    SetCompletedLevels(gameType, Engine::SaturatingAdd(GetTotalLevelsCompletedCount(gameType), delta));
}

void GameStats::SetCompletedLevels(GameType gameType, int count) {
    totalCompleted[gameType] = count;
    preferences.SetTotalCompletedLevelsCount(totalCompleted);
}

int GameStats::GetTotalLevelsCompletedCount(GameType gameType) const {
    const auto found = totalCompleted.find(gameType);
    return found == totalCompleted.end() ? 0 : found->second;
}

} // namespace Tolva::Gameplay
