#pragma once

#include "gameplay/levels/providers/StoredCursor.h"

#include <string>
#include <vector>

namespace Tolva::Engine {
class SeedSource;
}

namespace Tolva::Gameplay {

class ILevelProvider;

namespace RandomUtils {

/// The last takeLastLevelsCount indexes of a pool, shuffled, with the last moveToEndCount of them after all the
/// others. Throws std::invalid_argument when more are to be moved than are taken.
std::vector<int> RandomizedLevelsIndexes(int levelsCount, int takeLastLevelsCount, int moveToEndCount,
                                         Engine::SeedSource& seeds);

} // namespace RandomUtils

/// The shuffled order in which a pool's tail is played again, and the place reached in it. Both are stored.
class RandomOrder {
public:
    RandomOrder(ILevelProvider& pool, Core::IPrefsPersistence& persistence, Engine::SeedSource& seeds,
                const std::string& savePrefix);

    StoredCursor& Cursor() { return cursor; }
    const StoredCursor& Cursor() const { return cursor; }
    /// 0 until the order has been read or made.
    int Size() const { return static_cast<int>(cachedRandomLevelIndexes.size()); }
    /// The pool index at the cursor. An order that is used up, or no longer fits the pool, is shuffled anew first.
    int CurrentPoolIndex();

private:
    std::vector<int> ReadStored() const;
    int TakeLastCount() const;
    void Generate(bool force);

    ILevelProvider& pool;
    Core::IPrefsPersistence& persistence;
    Engine::SeedSource& seeds;
    std::string orderKey;
    StoredCursor cursor;
    std::vector<int> cachedRandomLevelIndexes;
};

} // namespace Tolva::Gameplay
