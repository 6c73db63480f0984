#pragma once

#include "gameplay/levels/providers/ILevelProvider.h"
#include "gameplay/levels/providers/RandomOrder.h"

#include <string>

// The twins that take over when a pool is used up, and play its tail again in shuffled order, under the same ids.

namespace Tolva::Gameplay {

/// The index asked for only tells it whether a new level is wanted: the same index gives the same level, even after a
/// restart, and any other gives the next one of the order.
class RandomLevelProviderBase : public ILevelProvider {
public:
    RandomLevelProviderBase(ILevelProvider& baseLevelProvider, Core::IPrefsPersistence& persistence,
                            Engine::SeedSource& seeds, const std::string& savePrefix);

    const Gameplay::LevelAsset& LevelAsset() override { return baseLevelProvider.LevelAsset(); }
    /// The size of the order; 0 before the first level.
    int LevelsCount() override { return order.Size(); }
    LevelData GetLevelByIndex(int index) override { return baseLevelProvider.GetLevelByIndex(PoolIndexFor(index)); }
    std::string GetLevelId(int index) override { return baseLevelProvider.GetLevelId(PoolIndexFor(index)); }

private:
    int PoolIndexFor(int index);

    ILevelProvider& baseLevelProvider;
    Core::IPrefsPersistence& persistence;
    std::string previousIndexKey;
    RandomOrder order;
};

class BasicRandomLevelProvider final : public RandomLevelProviderBase {
public:
    using RandomLevelProviderBase::RandomLevelProviderBase;
};

/// Stays on its level until its cursor is moved.
class SpecialRandomLevelProviderBase : public ISpecialLevelProvider {
public:
    SpecialRandomLevelProviderBase(ISpecialLevelProvider& baseLevelProvider, Core::IPrefsPersistence& persistence,
                                   Engine::SeedSource& seeds, const std::string& savePrefix)
        : baseLevelProvider(baseLevelProvider), order(baseLevelProvider, persistence, seeds, savePrefix) {}

    int CurrentIndex() const override { return order.Cursor().Get(); }
    LevelData GetLevelByCurrentIndex() override { return GetLevelByIndex(order.CurrentPoolIndex()); }
    void SetIndex(int index) override { order.Cursor().Set(index); }
    void IncreaseIndex() override { order.Cursor().Move(1); }
    void DecreaseIndex() override { order.Cursor().Move(-1); }

    const Gameplay::LevelAsset& LevelAsset() override { return baseLevelProvider.LevelAsset(); }
    int LevelsCount() override { return order.Size(); }
    /// The base pool's level, unshuffled.
    LevelData GetLevelByIndex(int index) override { return baseLevelProvider.GetLevelByIndex(index); }
    /// Always the current level's.
    std::string GetLevelId(int /*index*/) override { return baseLevelProvider.GetLevelId(order.CurrentPoolIndex()); }

private:
    ISpecialLevelProvider& baseLevelProvider;
    RandomOrder order;
};

class BasicSpecialRandomLevelProvider final : public SpecialRandomLevelProviderBase {
public:
    using SpecialRandomLevelProviderBase::SpecialRandomLevelProviderBase;
};

} // namespace Tolva::Gameplay
