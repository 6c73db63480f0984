/*
 * Builds the level objects and connects the two progressions, default and special. Each
 * progression has its own persistence under its own key prefix, while both controllers share one
 * catalogue, one pair of model factories and one GameStats. The game type controller starts on the
 * default progression, and the facade stands in front of it for the state saver and the debug
 * signals. Members are initialised in the order the header declares them, so moving a declaration
 * can hand a constructor something that is not built yet.
 */
#include "gameplay/levels/LevelFlow.h"

#include "contracts/core/Constants.h"
#include "contracts/gameplay/DebugSignals.h"
#include "engine/runtime/SignalBus.h"

#include <utility>

namespace Tolva::Gameplay {

LevelFlow::LevelFlow(LevelConfigs configs, const Dependencies& dependencies)
    : catalogue(std::move(configs), dependencies.remoteConfig, dependencies.persistence, dependencies.seeds),
      levelModelFactory(dependencies.layouts), gameStats(dependencies.preferences),
      defaultPersistence(dependencies.persistence, dependencies.layouts, Core::Constants::DEFAULT_GAME_TYPE_PREFIX),
      specialPersistence(dependencies.persistence, dependencies.layouts, Core::Constants::SPECIAL_GAME_TYPE_PREFIX),
      defaultController({.standard = catalogue.standard,
                         .tutorial = catalogue.tutorial,
                         .question = catalogue.question,
                         .random = catalogue.random,
                         .randomQuestion = catalogue.randomQuestion},
                        ServicesWith(defaultPersistence, dependencies)),
      specialController({catalogue.specialCustom, catalogue.specialRandomCustom},
                        {catalogue.specialHorizontal, catalogue.specialRandomHorizontal},
                        ServicesWith(specialPersistence, dependencies)),
      gameTypeController(GameType::Default, defaultController, specialController),
      facade(gameTypeController, dependencies.levelUnplayable),
      specialModeService(specialController, gameTypeController, facade, dependencies.preferences),
      levelStateSaver(dependencies.lifecycle, {&facade}) {
    // The handlers capture this and call the facade, so they are bound once all the members exist.
    BindDebugSignals(dependencies.signals);
}

// Runs inside the initialiser list. The factories and gameStats it passes on are declared before
// the controllers, and so are already built.
LevelServices LevelFlow::ServicesWith(ILevelStatePersistence& levelStatePersistence, const Dependencies& dependencies) {
    return {dependencies.preferences, dependencies.remoteConfig, levelModelFactory, columnModelFactory,
            levelStatePersistence,    dependencies.gameContext,  gameStats};
}

void LevelFlow::BindDebugSignals(Engine::SignalBus& signals) {
    // debugSubscriptions is the last member declared, so it is destroyed before the facade that
    // these handlers use.
    debugSubscriptions += signals.Subscribe<DebugLevelCompleteSignal>([this](auto) { facade.CompleteLevel(); });
    debugSubscriptions += signals.Subscribe<DebugSkipTutorialSignal>([this](auto) { facade.SkipTutorial(); });
    debugSubscriptions += signals.Subscribe<DebugPass100LevelsSignal>([this](auto) { facade.MoveLevelsBy(100); });
    debugSubscriptions += signals.Subscribe<DebugBack20LevelsSignal>([this](auto) { facade.MoveLevelsBy(-20); });
    debugSubscriptions += signals.Subscribe<DebugMoveToLevelSignal>(
        [this](DebugMoveToLevelSignal signal) { facade.LoadLevelWithIndex(signal.levelIndex); });
}

} // namespace Tolva::Gameplay
