/*
 * Presents whichever progression is active as one fixed controller. Follow points it at a
 * controller and relays that controller's events, and it runs again when the game type is set.
 * Operations that load a level pass through Guarded, which turns an UnplayableLevelError into a
 * call of the handler.
 */
#include "gameplay/levels/flow/LevelsControllerFacade.h"

#include "contracts/gameplay/IGameTypeController.h"
#include "gameplay/levels/data/PlayableLevel.h"

#include <stdexcept>
#include <utility>

namespace Tolva::Gameplay {

LevelsControllerFacade::LevelsControllerFacade(IGameTypeController& gameTypeController,
                                               UnplayableHandler levelUnplayable)
    : levelUnplayable(std::move(levelUnplayable)) {
    // The member is checked, since the parameter of the same name has been moved from.
    if (!this->levelUnplayable) {
        throw std::invalid_argument("The levels need someone to tell of a level that cannot be played");
    }
    Follow(gameTypeController.LevelsController());
    gameTypeSubscription = gameTypeController.GameTypeChanged().Subscribe([this, &gameTypeController] {
        // Saves first, while levelsController still points at the progression being left.
        SaveLevelState();
        Follow(gameTypeController.LevelsController());
    });
}

void LevelsControllerFacade::LoadLevel() {
    Guarded(&ILevelsController::LoadLevel);
}

void LevelsControllerFacade::SkipTutorial() {
    Guarded(&ILevelsController::SkipTutorial);
}

void LevelsControllerFacade::MoveLevelsBy(int count) {
    Guarded(&ILevelsController::MoveLevelsBy, count);
}

void LevelsControllerFacade::LoadLevelWithIndex(int index) {
    Guarded(&ILevelsController::LoadLevelWithIndex, index);
}

template <typename... Arguments>
void LevelsControllerFacade::Guarded(void (ILevelsController::*load)(Arguments...), Arguments... arguments) {
    // Other exceptions, such as std::out_of_range for a bad index, still reach the caller.
    try {
        (levelsController->*load)(arguments...);
    } catch (const UnplayableLevelError& error) {
        levelUnplayable(error);
    }
}

void LevelsControllerFacade::Follow(ILevelsController& controller) {
    levelsController = &controller;
    // Without this, events of the progression left behind would still be repeated.
    followed.Clear();
    followed += controller.LevelLoaded().Subscribe([this] { levelLoaded.Raise(); });
    followed += controller.LevelCompleted().Subscribe([this] { levelCompleted.Raise(); });
}

} // namespace Tolva::Gameplay
