#pragma once

#include "gameplay/levels/data/PlayableLevel.h"
#include "gameplay/levels/flow/DefaultLevelsController.h"
#include "gameplay/levels/flow/GameTypeController.h"
#include "gameplay/levels/flow/LevelModelFactory.h"
#include "gameplay/levels/flow/LevelsControllerFacade.h"
#include "gameplay/levels/flow/SpecialLevelsController.h"
#include "gameplay/levels/providers/LevelCatalogue.h"
#include "gameplay/levels/saving/ApplicationLevelStateSaver.h"
#include "gameplay/levels/saving/DefaultLevelPersistence.h"
#include "gameplay/levels/saving/GameStats.h"
#include "gameplay/levels/special/SpecialModeService.h"
#include "gameplay/rules/ColumnModelFactory.h"

#include <functional>

namespace Tolva::Engine {
class SignalBus;
}

namespace Tolva::Gameplay {

/// Everything between the level files and the level in play, put together. It needs no scene and loads no level itself.
class LevelFlow {
public:
    struct Dependencies {
        Core::IPrefsPersistence& persistence;
        Core::IPreferences& preferences;
        const RemoteConfig::IRemoteConfigValues& remoteConfig;
        IGameContext& gameContext;
        const GameFieldLayouts& layouts;
        Engine::SeedSource& seeds;
        const Engine::Lifecycle& lifecycle;
        Engine::SignalBus& signals; ///< With the signals of DebugSignals.h declared.
        /// Told, in place of the caller of a load, when the level to load cannot be played or its pool read: the game
        /// cannot go on. The level in play stays.
        std::function<void(const UnplayableLevelError&)> levelUnplayable;
    };

    LevelFlow(LevelConfigs configs, const Dependencies& dependencies);

    /// Follows the active progression.
    ILevelsController& LevelsController() { return facade; }
    ISpecialLevelsController& SpecialLevels() { return specialController; }
    IGameTypeController& GameTypes() { return gameTypeController; }
    ISpecialModeService& SpecialMode() { return specialModeService; }
    IGameStats& Stats() { return gameStats; }

private:
    LevelServices ServicesWith(ILevelStatePersistence& levelStatePersistence, const Dependencies& dependencies);
    void BindDebugSignals(Engine::SignalBus& signals);

    LevelCatalogue catalogue;
    ColumnModelFactory columnModelFactory;
    LevelModelFactory levelModelFactory;
    GameStats gameStats;
    DefaultLevelPersistence defaultPersistence;
    DefaultLevelPersistence specialPersistence;
    DefaultLevelsController defaultController;
    SpecialLevelsController specialController;
    GameTypeController gameTypeController;
    LevelsControllerFacade facade;
    SpecialModeService specialModeService;
    ApplicationLevelStateSaver levelStateSaver;
    Engine::Subscriptions debugSubscriptions;
};

} // namespace Tolva::Gameplay
