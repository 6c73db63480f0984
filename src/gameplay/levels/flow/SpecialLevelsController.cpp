/*
 * Runs the special progression: the total index picks a layout from the remote configuration, the
 * layout picks a pair of pools, and the pair's current pool supplies the level. The total index
 * lives in the preferences and the cursors in the providers, so they must move together: SkipLevel
 * does this for one level, WalkTo for many. A win arrives through the runner's callback and runs
 * CompleteLevel, which moves on but does not load the next level.
 */
#include "gameplay/levels/flow/SpecialLevelsController.h"

#include "contracts/core/IPreferences.h"
#include "contracts/gameplay/IGameStats.h"
#include "contracts/remoteconfig/IRemoteConfigValues.h"
#include "contracts/remoteconfig/Keys.h"
#include "contracts/remoteconfig/SpecialModeConfig.h"
#include "engine/runtime/Saturating.h"
#include "gameplay/levels/providers/ILevelProvider.h"
#include "gameplay/levels/saving/DefaultLevelPersistence.h"

#include <algorithm>
#include <stdexcept>

namespace Tolva::Gameplay {
namespace {

using RemoteConfig::SpecialModeConfig;

SpecialModeConfig ConfigOf(const LevelServices& services) {
    return services.remoteConfig.GetValue(RemoteConfig::Keys::SpecialModeConfig).value_or(SpecialModeConfig());
}

// The initial order is used once, then the frequency order repeats. The remainder is taken of the
// whole index: with 3 initial and 2 frequency entries, index 3 gives 3 % 2 = 1, the second
// frequency entry.
LevelLayoutType LayoutAt(int totalIndex, const SpecialModeConfig& config) {
    const auto index = static_cast<size_t>(totalIndex);
    if (index < config.initialLevelOrder.size()) {
        return config.initialLevelOrder[index];
    }
    if (config.frequencyLevelOrder.empty()) {
        throw std::out_of_range("frequency_level_order");
    }
    return config.frequencyLevelOrder[index % config.frequencyLevelOrder.size()];
}

} // namespace

ISpecialLevelProvider& SpecialLevelsController::Pools::Current() const {
    return fixed.CurrentIndex() < fixed.LevelsCount() ? fixed : random;
}

// If the random pool is current but still at 0, the last level came from the fixed one: with 5
// fixed levels and cursors 5 and 0, the fixed cursor returns to 4 and its pool is current again.
// With both at 0 nothing moves.
void SpecialLevelsController::Pools::StepBack() const {
    ISpecialLevelProvider& provider = Current().CurrentIndex() > 0 ? Current() : fixed;
    if (provider.CurrentIndex() > 0) {
        provider.DecreaseIndex();
    }
}

SpecialLevelsController::SpecialLevelsController(const Pools& custom, const Pools& horizontal,
                                                 const LevelServices& services)
    : custom(custom), horizontal(horizontal), services(services), runner(services, [this] { CompleteLevel(); }) {}

LevelIndex SpecialLevelsController::LevelIndex() const {
    ISpecialLevelProvider& provider = CurrentProvider();
    return {provider.GetLevelId(provider.CurrentIndex()), Engine::SaturatingAdd(TotalLevelIndex(), 1)};
}

int SpecialLevelsController::TotalLevelIndex() const {
    // A negative stored value counts as 0, so the cast to size_t in LayoutAt never sees one from
    // here.
    return std::max(0, services.preferences.SpecialTotalLevelIndex());
}

int SpecialLevelsController::LevelCompleteReward() const {
    return ConfigOf(services).levelCompleteReward;
}

LevelLayoutType SpecialLevelsController::CurrentLayoutType() const {
    return LayoutAt(TotalLevelIndex(), ConfigOf(services));
}

void SpecialLevelsController::LoadLevel() {
    runner.Load(CurrentProvider().GetLevelByCurrentIndex(), true);
}

void SpecialLevelsController::CompleteLevel() {
    // LevelIndex() must be read before SkipLevel, while it still names the completed level.
    runner.RecordCompletion(GameType(), LevelIndex());
    SkipLevel();
}

void SpecialLevelsController::SkipLevel() {
    // The cursor moves first: CurrentProvider() depends on the total index, which would otherwise
    // already select the next level's layout.
    CurrentProvider().IncreaseIndex();
    services.preferences.SetSpecialTotalLevelIndex(Engine::SaturatingAdd(TotalLevelIndex(), 1));
    runner.Leave();
}

void SpecialLevelsController::ResetLevelState() {
    services.levelStatePersistence.ResetState();
}

void SpecialLevelsController::MoveLevelsBy(int count) {
    services.gameStats.ChangeCompletedLevels(GameType(), count);
    WalkTo(Engine::SaturatingAdd(TotalLevelIndex(), count));
    LoadLevel();
}

void SpecialLevelsController::LoadLevelWithIndex(int index) {
    WalkTo(index);
    services.gameStats.SetCompletedLevels(GameType(), index);
    LoadLevel();
}

const SpecialLevelsController::Pools& SpecialLevelsController::PoolsFor(LevelLayoutType layout) const {
    switch (layout) {
    case LevelLayoutType::Custom:
        return custom;
    case LevelLayoutType::Horizontal:
        return horizontal;
    }
    throw std::out_of_range("layout");
}

void SpecialLevelsController::WalkTo(int target) {
    // Read once, so that one order of layouts holds for the whole walk.
    const SpecialModeConfig config = ConfigOf(services);
    int index = TotalLevelIndex();
    for (; index < target; ++index) {
        PoolsFor(LayoutAt(index, config)).Current().IncreaseIndex();
    }
    // Undoes the level just before the index: from 5 down to 3, it steps back the pools of indexes
    // 4 and 3. A negative target stops at 0.
    for (; index > std::max(0, target); --index) {
        PoolsFor(LayoutAt(index - 1, config)).StepBack();
    }
    services.preferences.SetSpecialTotalLevelIndex(index);
}

} // namespace Tolva::Gameplay
