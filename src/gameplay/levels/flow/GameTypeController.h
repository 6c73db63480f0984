/*
 * Declares the switch between the two progressions: it maps the default and special types to their
 * controllers and raises an event at each SetGameType.
 */
#pragma once

#include "contracts/gameplay/IGameTypeController.h"

#include <map>

namespace Tolva::Gameplay {

class GameTypeController final : public IGameTypeController {
public:
    GameTypeController(GameType initialType, ILevelsController& defaultController,
                       ILevelsController& specialController);

    GameType CurrentType() const override { return gameType; }
    ILevelsController& LevelsController() const override { return *levelsController; }
    void SetGameType(GameType type) override;
    const Engine::Event<>& GameTypeChanged() const override { return gameTypeChanged; }

private:
    GameType gameType;
    // Not owned: both controllers must outlive this object.
    const std::map<GameType, ILevelsController*> flowToLevelsMap;
    Engine::Event<> gameTypeChanged;
    // Never null: it starts at the default controller, even if the initial type has no entry.
    ILevelsController* levelsController;
};

} // namespace Tolva::Gameplay
