/*
 * Switches the active game type and the levels controller that goes with it, then tells the
 * subscribers.
 */
#include "gameplay/levels/flow/GameTypeController.h"

#include "core/logging/DevLog.h"

#include <fmt/format.h>

namespace Tolva::Gameplay {

GameTypeController::GameTypeController(GameType initialType, ILevelsController& defaultController,
                                       ILevelsController& specialController)
    : gameType(initialType), flowToLevelsMap{{GameType::Default, &defaultController},
                                             {GameType::Special, &specialController}},
      levelsController(&defaultController) {
    SetGameType(initialType);
}

void GameTypeController::SetGameType(GameType type) {
    gameType = type;
    // A type without an entry is logged by its number, and the controller in use stays.
    std::string name = std::to_string(static_cast<int>(type));
    if (const auto found = flowToLevelsMap.find(type); found != flowToLevelsMap.end()) {
        levelsController = found->second;
        name = Name(type);
    } else {
        Core::DevLog::Error("Unknown game flow");
    }
    Core::DevLog::Info(fmt::format("[GameType] Changed to: {}", name));
    // Raised last, because LevelsControllerFacade calls LevelsController() from its handler and
    // must get the new one.
    gameTypeChanged.Raise();
}

} // namespace Tolva::Gameplay
