/*
 * Runs the default progression, whose position is the total level index kept in preferences.
 * LoadLevel reads that index, LevelAt picks the level from the tutorial, question or standard pool
 * or from a random twin, and the runner puts it into play. When the runner reports completion,
 * CompleteLevel records it and advances the index. The debug jumps change the index and the
 * completed count together and then load again.
 */
#include "gameplay/levels/flow/DefaultLevelsController.h"

#include "contracts/core/IPreferences.h"
#include "contracts/economy/ShopData.h"
#include "contracts/gameplay/IGameStats.h"
#include "contracts/remoteconfig/IRemoteConfigValues.h"
#include "contracts/remoteconfig/Keys.h"
#include "engine/runtime/Saturating.h"
#include "gameplay/levels/providers/FixedLevelProviders.h"
#include "gameplay/levels/providers/ILevelProvider.h"
#include "gameplay/levels/saving/DefaultLevelPersistence.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace Tolva::Gameplay {
namespace {

// Used when the configured frequency is zero or negative, which also keeps the modulo below from
// dividing by zero.
constexpr int DEFAULT_QUESTION_FREQUENCY = 3;

/// How many question levels come before this one, if a question level is due at the index.
std::optional<int> QuestionNumberAt(int totalIndex, const RemoteConfig::IRemoteConfigValues& remoteConfig) {
    const int configured = remoteConfig.Item(RemoteConfig::Keys::QuestionsModeFrequency);
    const int frequency = configured > 0 ? configured : DEFAULT_QUESTION_FREQUENCY;
    // Compares the one-based level number with the configured start, in 64 bits so that extreme
    // values cannot overflow. With a start of 10 and a frequency of 3, indexes 9, 12 and 15 give
    // question numbers 0, 1 and 2, and index 10 gives nothing.
    const std::int64_t distance =
        std::int64_t{totalIndex} + 1 - remoteConfig.Item(RemoteConfig::Keys::QuestionModeStartShowing);
    if (distance < 0 || distance % frequency != 0) {
        return std::nullopt;
    }
    // Past its own pool the number only has to differ from the one before, so it may wrap.
    return static_cast<int>(distance / frequency % std::numeric_limits<int>::max());
}

} // namespace

DefaultLevelsController::DefaultLevelsController(const Providers& providers, const LevelServices& services)
    : providers(providers), services(services), runner(services, [this] { CompleteLevel(); }) {}

bool DefaultLevelsController::IsTutorial() const {
    return TotalLevelIndex() < providers.tutorial.LevelsCount();
}

LevelIndex DefaultLevelsController::LevelIndex() const {
    const ILevelModel* level = CurrentLevel();
    // The id is empty while no level is loaded. The number is one-based: index 0 is level 1.
    return {level ? level->Id() : "", Engine::SaturatingAdd(TotalLevelIndex(), 1)};
}

int DefaultLevelsController::TotalLevelIndex() const {
    // A negative stored index is treated as the first level.
    return std::max(0, services.preferences.TotalLevelIndex());
}

int DefaultLevelsController::LevelCompleteReward() const {
    return services.remoteConfig.GetValue(RemoteConfig::Keys::ShopData)
        .value_or(Economy::ShopData())
        .levelCompleteReward;
}

void DefaultLevelsController::LoadLevel() {
    const int index = TotalLevelIndex();
    // The first tutorial levels are loaded without the extra column. If the tutorial is shorter
    // than that limit, the levels after it still have the extra column.
    runner.Load(LevelAt(index), index >= TutorialLevelProvider::LEVELS_WITHOUT_EXTRA_COLUMN || !IsTutorial());
}

void DefaultLevelsController::CompleteLevel() {
    // Recorded before the index advances, because LevelIndex() is worked out from the stored index
    // and must still name the level just finished.
    runner.RecordCompletion(GameType(), LevelIndex());
    services.preferences.SetTotalLevelIndex(Engine::SaturatingAdd(TotalLevelIndex(), 1));
    runner.Leave();
}

void DefaultLevelsController::ResetLevelState() {
    // Tutorial levels neither save nor reset the stored state.
    if (!IsTutorial()) {
        services.levelStatePersistence.ResetState();
    }
}

void DefaultLevelsController::SaveLevelState() {
    if (!IsTutorial()) {
        runner.SaveState();
    }
}

void DefaultLevelsController::SkipTutorial() {
    // The tutorial takes indexes 0 to LevelsCount() - 1, so its count is the index of the first
    // level after it.
    LoadLevelWithIndex(providers.tutorial.LevelsCount());
}

void DefaultLevelsController::MoveLevelsBy(int count) {
    services.gameStats.ChangeCompletedLevels(GameType(), count);
    // Moving back 20 from index 5 stops at 0.
    services.preferences.SetTotalLevelIndex(std::max(0, Engine::SaturatingAdd(TotalLevelIndex(), count)));
    LoadLevel();
}

void DefaultLevelsController::LoadLevelWithIndex(int index) {
    services.preferences.SetTotalLevelIndex(index);
    // An index equals the number of levels before it, so it serves as the completed count too.
    services.gameStats.SetCompletedLevels(GameType(), index);
    LoadLevel();
}

LevelData DefaultLevelsController::LevelAt(int totalIndex) const {
    const auto fromPoolOrTwin = [](ILevelProvider& pool, ILevelProvider& twin, int index) {
        const int count = pool.LevelsCount();
        // The twin counts from zero again: with 100 levels in the pool, index 100 is the twin's
        // index 0.
        return index < count ? pool.GetLevelByIndex(index) : twin.GetLevelByIndex(index - count);
    };

    const int tutorialCount = providers.tutorial.LevelsCount();
    if (totalIndex < tutorialCount) {
        return providers.tutorial.GetLevelByIndex(totalIndex);
    }
    if (const std::optional<int> question = QuestionNumberAt(totalIndex, services.remoteConfig)) {
        return fromPoolOrTwin(providers.question, providers.randomQuestion, *question);
    }
    // A question level takes the place of a standard one without shifting those after it. With 3
    // tutorial levels and a question at index 9, standard index 6 is passed over and index 10
    // plays standard index 7.
    return fromPoolOrTwin(providers.standard, providers.random, totalIndex - tutorialCount);
}

} // namespace Tolva::Gameplay
