#pragma once

#include "contracts/gameplay/ISpecialLevelsController.h"
#include "gameplay/levels/flow/LevelRunner.h"
#include "gameplay/levels/saving/ILevelStateSaver.h"

namespace Tolva::Gameplay {

class ISpecialLevelProvider;

/// The special progression. Remote configuration orders the kinds of layout; each kind has a pool with its own cursor.
class SpecialLevelsController final : public ISpecialLevelsController, public ILevelStateSaver {
public:
    /// A pool, and the twin that takes over when it is used up.
    struct Pools {
        ISpecialLevelProvider& fixed;
        ISpecialLevelProvider& random;

        ISpecialLevelProvider& Current() const;
        void StepBack() const;
    };

    SpecialLevelsController(const Pools& custom, const Pools& horizontal, const LevelServices& services);

    const Engine::Event<>& LevelLoaded() const override { return runner.LevelLoaded(); }
    const Engine::Event<>& LevelCompleted() const override { return runner.LevelCompleted(); }

    bool IsTutorial() const override { return false; }
    Gameplay::GameType GameType() const override { return GameType::Special; }
    ILevelModel* CurrentLevel() const override { return runner.CurrentLevel(); }
    Gameplay::LevelIndex LevelIndex() const override;
    int TotalLevelIndex() const override;
    int LevelCompleteReward() const override;
    LevelLayoutType CurrentLayoutType() const override;

    void LoadLevel() override;
    void CompleteLevel() override;
    void SkipLevel() override;
    void ResetLevelState() override;
    void SaveLevelState() override { runner.SaveState(); }

    void SkipTutorial() override {}
    void MoveLevelsBy(int count) override;
    void LoadLevelWithIndex(int index) override;

private:
    const Pools& PoolsFor(LevelLayoutType layout) const;
    ISpecialLevelProvider& CurrentProvider() const { return PoolsFor(CurrentLayoutType()).Current(); }
    /// Sets the total index, and moves the pools' cursors as if the levels between had been played or unplayed.
    void WalkTo(int target);

    Pools custom;
    Pools horizontal;
    LevelServices services;
    LevelRunner runner;
};

} // namespace Tolva::Gameplay
