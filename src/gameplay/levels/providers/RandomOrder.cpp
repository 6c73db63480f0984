/*
 * Makes, stores and repairs the shuffled order in which a pool is replayed. CurrentPoolIndex
 * drives it all: it reads the stored order when none is cached, then has a new one generated if
 * that order is used up or does not fit the pool. Callers move the cursor with no upper bound, so
 * the cursor is sure to lie inside the order only once that method has run.
 */
#include "gameplay/levels/providers/RandomOrder.h"

#include "contracts/core/PreferenceKeys.h"
#include "core/logging/DevLog.h"
#include "core/utilities/IListExtensions.h"
#include "engine/runtime/Json.h"
#include "gameplay/levels/data/LevelConfig.h"
#include "gameplay/levels/data/PlayableLevel.h"
#include "gameplay/levels/providers/ILevelProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <span>
#include <stdexcept>

namespace Tolva::Gameplay {

std::vector<int> RandomUtils::RandomizedLevelsIndexes(int levelsCount, int takeLastLevelsCount, int moveToEndCount,
                                                      Engine::SeedSource& seeds) {
    const int taken = std::clamp(takeLastLevelsCount, 0, levelsCount);
    const int moved = std::clamp(moveToEndCount, 0, levelsCount);
    if (moved > taken) {
        throw std::invalid_argument("moveToEndCount");
    }
    std::vector<int> indexes(static_cast<size_t>(taken));
    // With 10 levels, 4 taken and 1 moved, this fills in 6, 7, 8, 9. The two shuffles then mix 6
    // to 8 among themselves and leave 9 last.
    std::iota(indexes.begin(), indexes.end(), levelsCount - taken);
    Core::IListExtensions::Shuffle(std::span(indexes).first(static_cast<size_t>(taken - moved)), seeds);
    Core::IListExtensions::Shuffle(std::span(indexes).last(static_cast<size_t>(moved)), seeds);
    return indexes;
}

RandomOrder::RandomOrder(ILevelProvider& pool, Core::IPrefsPersistence& persistence, Engine::SeedSource& seeds,
                         const std::string& savePrefix)
    : pool(pool), persistence(persistence), seeds(seeds),
      orderKey(savePrefix + Core::PreferenceKeys::GAME_RANDOM_LEVEL_INDEXES_KEY),
      cursor(persistence, savePrefix + Core::PreferenceKeys::GAME_RANDOM_LEVEL_INDEX_KEY) {}

int RandomOrder::CurrentPoolIndex() {
    if (pool.LevelsCount() == 0) {
        throw UnplayableLevelError(fmt::format("{} has no levels", pool.LevelAsset().Name()));
    }
    if (cachedRandomLevelIndexes.empty()) {
        cachedRandomLevelIndexes = ReadStored();
    }
    const auto isInPool = [count = pool.LevelsCount()](int index) { return index >= 0 && index < count; };
    // The pool may have shrunk since the order was stored. One index outside it discards the whole
    // order, and the empty order then counts as used up below.
    if (!std::ranges::all_of(cachedRandomLevelIndexes, isInPool)) {
        cachedRandomLevelIndexes.clear();
    }
    if (cursor.Get() >= Size()) {
        Generate(false);
    }
    // The configured count can change while an order is half played, so a wrong size forces a new
    // first round.
    if (Size() != TakeLastCount()) {
        Generate(true);
    }
    return cachedRandomLevelIndexes.at(static_cast<size_t>(cursor.Get()));
}

std::vector<int> RandomOrder::ReadStored() const {
    std::vector<int> indexes;
    try {
        const Engine::Json stored = Engine::ParseJson(persistence.LoadString(orderKey, "[]"));
        if (stored.is_array()) {
            std::ranges::transform(stored, std::back_inserter(indexes), Engine::ToInt);
        }
    } catch (const std::runtime_error& error) {
        Core::DevLog::LogException(error);
        // A conversion that throws midway leaves the earlier indexes behind, and half an order
        // must not be used.
        indexes.clear();
    }
    return indexes;
}

int RandomOrder::TakeLastCount() const {
    const int configured = pool.LevelAsset().RandomTakeLastLevelsCount();
    // An unset count would leave nothing to play, so it stands for the whole pool.
    return configured > 0 ? std::min(configured, pool.LevelsCount()) : pool.LevelsCount();
}

void RandomOrder::Generate(bool force) {
    const int takeLast = TakeLastCount();
    const bool isFirstRound = force || cachedRandomLevelIndexes.empty();
    // Only a first round holds levels back to the end; later rounds mix them all. The min keeps
    // RandomizedLevelsIndexes from throwing.
    const int moveToEnd = isFirstRound ? std::min(pool.LevelAsset().RandomMoveToEndCount(), takeLast) : 0;
    cachedRandomLevelIndexes = RandomUtils::RandomizedLevelsIndexes(pool.LevelsCount(), takeLast, moveToEnd, seeds);
    // A new order goes with a cursor at its start, so the two are stored together.
    persistence.InOneCommit([this] {
        persistence.Save(orderKey, Engine::ToText(cachedRandomLevelIndexes));
        cursor.Set(0);
    });
}

} // namespace Tolva::Gameplay
