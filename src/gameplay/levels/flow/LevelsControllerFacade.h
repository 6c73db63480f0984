#pragma once

#include "contracts/gameplay/ILevelsController.h"
#include "gameplay/levels/saving/ILevelStateSaver.h"

#include <functional>

namespace Tolva::Gameplay {

class IGameTypeController;
class UnplayableLevelError;

/// The one controller that the rest of the game knows. It forwards to the active progression and repeats its events.
/// When the game type is set, it saves the level being left and loads nothing.
///
/// Every load goes through it: a level that cannot be played, or a pool that cannot be read, is told to
/// `levelUnplayable` in place of the caller, and the level in play stays.
class LevelsControllerFacade final : public ILevelsController, public ILevelStateSaver {
public:
    using UnplayableHandler = std::function<void(const UnplayableLevelError&)>;

    /// Throws `std::invalid_argument` without a handler.
    LevelsControllerFacade(IGameTypeController& gameTypeController, UnplayableHandler levelUnplayable);

    const Engine::Event<>& LevelLoaded() const override { return levelLoaded; }
    const Engine::Event<>& LevelCompleted() const override { return levelCompleted; }

    bool IsTutorial() const override { return levelsController->IsTutorial(); }
    Gameplay::GameType GameType() const override { return levelsController->GameType(); }
    ILevelModel* CurrentLevel() const override { return levelsController->CurrentLevel(); }
    Gameplay::LevelIndex LevelIndex() const override { return levelsController->LevelIndex(); }
    int TotalLevelIndex() const override { return levelsController->TotalLevelIndex(); }
    int LevelCompleteReward() const override { return levelsController->LevelCompleteReward(); }

    void LoadLevel() override;
    void CompleteLevel() override { levelsController->CompleteLevel(); }
    void ResetLevelState() override { levelsController->ResetLevelState(); }
    void SaveLevelState() override { levelsController->SaveLevelState(); }

    void SkipTutorial() override;
    void MoveLevelsBy(int count) override;
    void LoadLevelWithIndex(int index) override;

private:
    void Follow(ILevelsController& controller);
    /// Runs an operation of the active progression that loads a level.
    template <typename... Arguments>
    void Guarded(void (ILevelsController::*load)(Arguments...), Arguments... arguments);

    UnplayableHandler levelUnplayable;
    ILevelsController* levelsController = nullptr;
    Engine::Event<> levelLoaded;
    Engine::Event<> levelCompleted;
    Engine::Subscriptions followed;
    Engine::Subscription gameTypeSubscription;
};

} // namespace Tolva::Gameplay
