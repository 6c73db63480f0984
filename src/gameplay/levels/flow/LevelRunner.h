#pragma once

#include "contracts/gameplay/GameType.h"
#include "contracts/gameplay/ILevelModel.h"
#include "contracts/gameplay/LevelIndex.h"
#include "engine/runtime/Event.h"

#include <functional>
#include <memory>

namespace Tolva::Core {
class IPreferences;
}

namespace Tolva::RemoteConfig {
class IRemoteConfigValues;
}

namespace Tolva::Gameplay {

class IColumnModelFactory;
class IGameContext;
class IGameStats;
class ILevelModelFactory;
class ILevelStatePersistence;

/// What the controller of a progression works with.
struct LevelServices {
    Core::IPreferences& preferences;
    const RemoteConfig::IRemoteConfigValues& remoteConfig;
    const ILevelModelFactory& levelModelFactory;
    const IColumnModelFactory& columnModelFactory;
    ILevelStatePersistence& levelStatePersistence;
    IGameContext& gameContext;
    IGameStats& gameStats;
};

/// The part that both progressions share: holds the level in play, from its load to its completion.
class LevelRunner {
public:
    /// `onWon` is called when the player wins the level in play.
    LevelRunner(const LevelServices& services, std::function<void()> onWon);

    const Engine::Event<>& LevelLoaded() const { return levelLoaded; }
    const Engine::Event<>& LevelCompleted() const { return levelCompleted; }
    ILevelModel* CurrentLevel() const { return currentLevel.get(); }

    /// Builds the level, resumed if the saved state is this level's, and raises LevelLoaded.
    void Load(const LevelData& data, bool isExtraColumnAvailable);
    /// Fills the game context and the statistics, then raises LevelCompleted.
    void RecordCompletion(GameType gameType, const LevelIndex& levelIndex);
    /// The progression has moved past the level: its saved state is erased, and it is never saved again.
    void Leave();
    void SaveState();

private:
    LevelServices services;
    std::function<void()> onWon;
    std::unique_ptr<ILevelModel> currentLevel;
    bool isLeft = false;
    Engine::Event<> levelLoaded;
    Engine::Event<> levelCompleted;
    Engine::Subscription wonSubscription;
};

} // namespace Tolva::Gameplay
