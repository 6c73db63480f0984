#include "gameplay/levels/flow/LevelsControllerFacade.h"

#include "contracts/gameplay/IGameTypeController.h"

namespace Tolva::Gameplay {

LevelsControllerFacade::LevelsControllerFacade(IGameTypeController& gameTypeController) {
    Follow(gameTypeController.LevelsController());
    gameTypeSubscription = gameTypeController.GameTypeChanged().Subscribe([this, &gameTypeController] {
        SaveLevelState();
        Follow(gameTypeController.LevelsController());
    });
}

void LevelsControllerFacade::Follow(ILevelsController& controller) {
    levelsController = &controller;
    followed.Clear();
    followed += controller.LevelLoaded().Subscribe([this] { levelLoaded.Raise(); });
    followed += controller.LevelCompleted().Subscribe([this] { levelCompleted.Raise(); });
}

} // namespace Tolva::Gameplay
