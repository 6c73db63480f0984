/*
 * Takes a level from its load to its completion for the progression that owns the runner. Load
 * turns the persisted state into a model and listens for the win; on a win the callback lets the
 * progression call RecordCompletion and then Leave. SaveState writes only while the level is
 * neither completed nor left.
 */
#include "gameplay/levels/flow/LevelRunner.h"

#include "contracts/gameplay/IGameContext.h"
#include "contracts/gameplay/IGameStats.h"
#include "gameplay/levels/flow/LevelModelFactory.h"
#include "gameplay/levels/saving/DefaultLevelPersistence.h"
#include "gameplay/rules/LevelHistory.h"

#include <utility>

namespace Tolva::Gameplay {

LevelRunner::LevelRunner(const LevelServices& services, std::function<void()> onWon)
    : services(services), onWon(std::move(onWon)) {}

void LevelRunner::Load(const LevelData& data, bool isExtraColumnAvailable) {
    const LevelState state = services.levelStatePersistence.LoadLevelState(data);
    // Built before any member changes, so an exception here leaves the level in play untouched.
    auto level = services.levelModelFactory.CreateModel(state, std::make_unique<LevelHistory>(state.undoHistory),
                                                        isExtraColumnAvailable, services.columnModelFactory);
    // The old level outlives the event, whose handlers take down the views that still show it.
    const auto previousLevel = std::exchange(currentLevel, std::move(level));
    isLeft = false;
    wonSubscription = currentLevel->LevelCompleted().Subscribe(onWon);
    levelLoaded.Raise();
}

void LevelRunner::RecordCompletion(GameType gameType, const LevelIndex& levelIndex) {
    // The context and the count are set first, so that handlers of levelCompleted read the new
    // values.
    services.gameContext.SetCompletedLevelIndex(levelIndex);
    services.gameContext.SetCompletedGameType(gameType);
    services.gameStats.ChangeCompletedLevels(gameType, 1);
    levelCompleted.Raise();
}

void LevelRunner::Leave() {
    // Without the flag, a later SaveState could write back the state erased here, for instance
    // after a skip.
    isLeft = true;
    services.levelStatePersistence.ResetState();
}

void LevelRunner::SaveState() {
    if (currentLevel && !currentLevel->IsCompleted() && !isLeft) {
        services.levelStatePersistence.SaveLevelState(currentLevel->State());
    }
}

} // namespace Tolva::Gameplay
