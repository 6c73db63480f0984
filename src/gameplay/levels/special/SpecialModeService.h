/*
 * Answers queries about the special mode's current level and takes the commands that play, skip or
 * leave it, working through controllers and preferences that it holds by reference, so they must
 * outlive it.
 */
#pragma once

#include "contracts/gameplay/ISpecialModeService.h"
#include "engine/runtime/Event.h"

namespace Tolva::Core {
class IPreferences;
}

namespace Tolva::Gameplay {

class IGameTypeController;
class ILevelsController;
class ISpecialLevelsController;

class SpecialModeService final : public ISpecialModeService {
public:
    /// `levelsController` follows the game type, and is where the levels of either type are loaded.
    SpecialModeService(ISpecialLevelsController& specialLevelsController, IGameTypeController& gameTypeController,
                       ILevelsController& levelsController, Core::IPreferences& preferences);

    // The return type is qualified because the method shares the type's name, which inside the
    // class refers to the method.
    Gameplay::LevelLayoutType LevelLayoutType() const override;
    bool IsLevelInProgress() const override;
    bool IsCurrentLevelCompleted() const override;
    bool IsReadyToPlay() const override;

    void SkipLevel() override;
    void Play() override;
    void MarkCurrentLevelAsNotCompleted() override;
    void Exit() override;

private:
    void MarkCurrentLevelAsOver();

    ISpecialLevelsController& specialLevelsController;
    IGameTypeController& gameTypeController;
    ILevelsController& levelsController;
    Core::IPreferences& preferences;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Gameplay
