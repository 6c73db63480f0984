#pragma once

#include "gameplay/levels/data/LevelProviderType.h"
#include "gameplay/levels/providers/ILevelProvider.h"
#include "gameplay/levels/providers/StoredCursor.h"

#include <string>

namespace Tolva::Gameplay {

class LevelTextAssetProvider;

/// A pool whose level i is line i of its text, with the id prefix + i.
class LevelProviderBase : public virtual ILevelProvider {
public:
    LevelProviderBase(const LevelTextAssetProvider& textAssetProvider, LevelProviderType providerType,
                      std::string levelIdPrefix);

    LevelProviderType ProviderType() const { return providerType; }

    const Gameplay::LevelAsset& LevelAsset() override;
    int LevelsCount() override;
    LevelData GetLevelByIndex(int index) override;
    std::string GetLevelId(int index) override;

private:
    /// Asks which config is live; remote configuration may have changed it since the last call.
    void UpdateLevelAsset();
    /// Whether the level at the index is played with the extra column.
    virtual bool HasExtraColumn(int /*index*/) const { return true; }

    const LevelTextAssetProvider& textAssetProvider;
    LevelProviderType providerType;
    std::string levelIdPrefix;
    const Gameplay::LevelAsset* levelAsset = nullptr;
};

class BasicLevelProvider final : public LevelProviderBase {
public:
    using LevelProviderBase::LevelProviderBase;
};

/// Its ids count from 1: the first level is "tutorial_1".
class TutorialLevelProvider final : public LevelProviderBase {
public:
    /// The first levels teach the moves alone, without the extra column.
    static constexpr int LEVELS_WITHOUT_EXTRA_COLUMN = 2;

    explicit TutorialLevelProvider(const LevelTextAssetProvider& textAssetProvider);

    std::string GetLevelId(int index) override { return LevelProviderBase::GetLevelId(index + 1); }

private:
    bool HasExtraColumn(int index) const override { return index >= LEVELS_WITHOUT_EXTRA_COLUMN; }
};

class SpecialLevelProviderBase : public LevelProviderBase, public ISpecialLevelProvider {
public:
    SpecialLevelProviderBase(const LevelTextAssetProvider& textAssetProvider, Core::IPrefsPersistence& persistence,
                             LevelProviderType providerType, std::string levelIdPrefix);

    int CurrentIndex() const override { return cursor.Get(); }
    LevelData GetLevelByCurrentIndex() override { return GetLevelByIndex(CurrentIndex()); }
    void SetIndex(int index) override { cursor.Set(index); }
    void IncreaseIndex() override { cursor.Move(1); }
    void DecreaseIndex() override { cursor.Move(-1); }

private:
    StoredCursor cursor;
};

class BasicSpecialLevelProvider final : public SpecialLevelProviderBase {
public:
    using SpecialLevelProviderBase::SpecialLevelProviderBase;
};

} // namespace Tolva::Gameplay
