#pragma once

#include <string_view>

namespace Tolva::Analytics {

class LevelStats;

/// Sends the statistics of the level being played, whenever a stretch of play ends.
class ILevelStatsTracker {
public:
    virtual ~ILevelStatsTracker() = default;

    virtual Analytics::LevelStats& LevelStats() const = 0;
    virtual void OnLevelEnter(std::string_view levelId, std::string_view position, std::string_view placement) = 0;
    virtual void OnLevelRestart() = 0;
    virtual void OnLevelExit() = 0;
    virtual void OnLevelFinish() = 0;
};

} // namespace Tolva::Analytics
