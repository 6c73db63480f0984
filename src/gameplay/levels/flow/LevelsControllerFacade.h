#pragma once

#include "contracts/gameplay/ILevelsController.h"
#include "gameplay/levels/saving/ILevelStateSaver.h"

namespace Tolva::Gameplay {

class IGameTypeController;

/// The one controller that the rest of the game knows. It forwards to the active progression and repeats its events.
/// When the game type is set, it saves the level being left and loads nothing.
class LevelsControllerFacade final : public ILevelsController, public ILevelStateSaver {
public:
    explicit LevelsControllerFacade(IGameTypeController& gameTypeController);

    const Engine::Event<>& LevelLoaded() const override { return levelLoaded; }
    const Engine::Event<>& LevelCompleted() const override { return levelCompleted; }

    bool IsTutorial() const override { return levelsController->IsTutorial(); }
    Gameplay::GameType GameType() const override { return levelsController->GameType(); }
    ILevelModel* CurrentLevel() const override { return levelsController->CurrentLevel(); }
    Gameplay::LevelIndex LevelIndex() const override { return levelsController->LevelIndex(); }
    int TotalLevelIndex() const override { return levelsController->TotalLevelIndex(); }
    int LevelCompleteReward() const override { return levelsController->LevelCompleteReward(); }

    void LoadLevel() override { levelsController->LoadLevel(); }
    void CompleteLevel() override { levelsController->CompleteLevel(); }
    void ResetLevelState() override { levelsController->ResetLevelState(); }
    void SaveLevelState() override { levelsController->SaveLevelState(); }

    void SkipTutorial() override { levelsController->SkipTutorial(); }
    void MoveLevelsBy(int count) override { levelsController->MoveLevelsBy(count); }
    void LoadLevelWithIndex(int index) override { levelsController->LoadLevelWithIndex(index); }

private:
    void Follow(ILevelsController& controller);

    ILevelsController* levelsController = nullptr;
    Engine::Event<> levelLoaded;
    Engine::Event<> levelCompleted;
    Engine::Subscriptions followed;
    Engine::Subscription gameTypeSubscription;
};

} // namespace Tolva::Gameplay
