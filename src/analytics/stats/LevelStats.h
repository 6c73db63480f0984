#pragma once

#include "engine/runtime/Event.h"

#include <string>
#include <string_view>

namespace Tolva::Engine {
class KeyValueStore;
class Runtime;
} // namespace Tolva::Engine

namespace Tolva::Analytics {

/// Times the level being played and counts its hints, twice over: for the whole level, and ("stats") for the stretch
/// since the app last came back from the background. It stores them as it goes, so that they survive a kill.
class LevelStats {
public:
    LevelStats(Engine::KeyValueStore& store, Engine::Runtime& runtime, int autoSavePeriod = 1);

    bool IsOnLevel() const { return isOnLevel; }
    double LevelTime() const { return values.levelTime; }
    double LevelStatsTime() const { return values.levelStatsTime; }
    int LevelTimeInSeconds() const;
    int LevelStatsTimeInSeconds() const;
    int LevelHintUsed() const { return values.levelHintUsed; }
    int LevelStatsHintUsed() const { return values.levelStatsHintUsed; }
    const std::string& CachedLevelId() const { return values.levelId; }
    const std::string& CachedPosition() const { return values.position; }
    const std::string& CachedPlacement() const { return values.placement; }

    void EnterLevel(std::string_view levelId, std::string_view position, std::string_view placement);
    void UseHint();
    /// Stops the clocks. The values stay readable.
    void LeaveLevel();

    /// Loads what a run that ended on a level left behind; false when there is nothing.
    bool LoadPendingValues();
    void ClearPendingValues();

private:
    struct Values {
        std::string levelId;
        std::string position;
        std::string placement;
        double levelTime = 0.0;
        double levelStatsTime = 0.0;
        int levelHintUsed = 0;
        int levelStatsHintUsed = 0;
    };

    void Update(float seconds);
    void OnResume();
    void StoreClocks();
    void StoreHints();

    Engine::KeyValueStore& store;
    int autoSavePeriod;
    float autoSaveTime = 0.0f;
    bool isOnLevel = false;
    bool returnFromBackground = false;
    Values values;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Analytics
