#pragma once

#include "contracts/gameplay/GameType.h"
#include "engine/runtime/Event.h"

namespace Tolva::Gameplay {

class ILevelsController;

/// Says which progression is active. Every launch begins in the main one.
class IGameTypeController {
public:
    virtual ~IGameTypeController() = default;

    virtual GameType CurrentType() const = 0;
    /// The active progression's own controller.
    virtual ILevelsController& LevelsController() const = 0;
    /// Switches, which saves the level being left. The caller loads a level next.
    virtual void SetGameType(GameType type) = 0;
    /// Raised by every SetGameType, also one that changes nothing.
    virtual const Engine::Event<>& GameTypeChanged() const = 0;
};

} // namespace Tolva::Gameplay
