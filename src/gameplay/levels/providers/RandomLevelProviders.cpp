/*
 * Turns a change in the requested index into one step through a stored shuffled order.
 */
#include "gameplay/levels/providers/RandomLevelProviders.h"

#include "contracts/core/PreferenceKeys.h"

namespace Tolva::Gameplay {

RandomLevelProviderBase::RandomLevelProviderBase(ILevelProvider& baseLevelProvider,
                                                 Core::IPrefsPersistence& persistence, Engine::SeedSource& seeds,
                                                 const std::string& savePrefix)
    : baseLevelProvider(baseLevelProvider), persistence(persistence),
      previousIndexKey(savePrefix + Core::PreferenceKeys::GAME_RANDOM_LEVEL_PREVIOUS_INDEX_KEY),
      order(baseLevelProvider, persistence, seeds, savePrefix) {}

int RandomLevelProviderBase::PoolIndexFor(int index) {
    persistence.InOneCommit([&] {
        // After a request for 7, another 7 stays put, while 8 or even 3 moves one step. The step
        // may pass the end, which CurrentPoolIndex answers with a new shuffle.
        if (index != persistence.LoadInt(previousIndexKey, 0)) {
            order.Cursor().Move(1);
        }
        persistence.Save(previousIndexKey, index);
    });
    return order.CurrentPoolIndex();
}

} // namespace Tolva::Gameplay
