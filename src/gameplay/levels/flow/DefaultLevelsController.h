#pragma once

#include "contracts/gameplay/ILevelsController.h"
#include "gameplay/levels/flow/LevelRunner.h"
#include "gameplay/levels/saving/ILevelStateSaver.h"

namespace Tolva::Gameplay {

class ILevelProvider;

/// The main progression: the tutorial, then the standard levels, then those again at random. From a remotely set level
/// on, every few levels a question level takes the place of the one that was due.
class DefaultLevelsController final : public ILevelsController, public ILevelStateSaver {
public:
    struct Providers {
        ILevelProvider& standard;
        ILevelProvider& tutorial;
        ILevelProvider& question;
        ILevelProvider& random;
        ILevelProvider& randomQuestion;
    };

    DefaultLevelsController(const Providers& providers, const LevelServices& services);

    const Engine::Event<>& LevelLoaded() const override { return runner.LevelLoaded(); }
    const Engine::Event<>& LevelCompleted() const override { return runner.LevelCompleted(); }

    bool IsTutorial() const override;
    Gameplay::GameType GameType() const override { return GameType::Default; }
    ILevelModel* CurrentLevel() const override { return runner.CurrentLevel(); }
    Gameplay::LevelIndex LevelIndex() const override;
    int TotalLevelIndex() const override;
    int LevelCompleteReward() const override;

    void LoadLevel() override;
    void CompleteLevel() override;
    /// This and SaveLevelState do nothing during the tutorial.
    void ResetLevelState() override;
    void SaveLevelState() override;

    void SkipTutorial() override;
    void MoveLevelsBy(int count) override;
    void LoadLevelWithIndex(int index) override;

private:
    LevelData LevelAt(int totalIndex) const;

    Providers providers;
    LevelServices services;
    LevelRunner runner;
};

} // namespace Tolva::Gameplay
