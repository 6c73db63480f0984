/*
 * Declares how LevelRunner gets a level model without knowing the class behind it. The caller
 * passes the level, its history and the column factory; the implementation adds the cap of the
 * extra column, which it derives from the layouts.
 */
#pragma once

#include "contracts/gameplay/ILevelModel.h"

#include <memory>

namespace Tolva::Gameplay {

struct GameFieldLayouts;
class IColumnModelFactory;

class ILevelModelFactory {
public:
    virtual ~ILevelModelFactory() = default;

    // Starts from the level's data alone. The caller gives up the history and owns the returned
    // model.
    virtual std::unique_ptr<ILevelModel> CreateModel(const LevelData& data, std::unique_ptr<ILevelHistory> history,
                                                     bool extraColumnAvailable,
                                                     const IColumnModelFactory& columnModelFactory) const = 0;
    // Starts from a state, as LevelRunner::Load does with what the persistence returns.
    virtual std::unique_ptr<ILevelModel> CreateModel(const LevelState& state, std::unique_ptr<ILevelHistory> history,
                                                     bool extraColumnAvailable,
                                                     const IColumnModelFactory& columnModelFactory) const = 0;
};

class LevelModelFactory final : public ILevelModelFactory {
public:
    explicit LevelModelFactory(const GameFieldLayouts& layouts) : layouts(layouts) {}

    std::unique_ptr<ILevelModel> CreateModel(const LevelData& data, std::unique_ptr<ILevelHistory> history,
                                             bool extraColumnAvailable,
                                             const IColumnModelFactory& columnModelFactory) const override;
    std::unique_ptr<ILevelModel> CreateModel(const LevelState& state, std::unique_ptr<ILevelHistory> history,
                                             bool extraColumnAvailable,
                                             const IColumnModelFactory& columnModelFactory) const override;

private:
    // Held by reference, so the layouts must outlive the factory, and a change to them counts from
    // the next model on.
    const GameFieldLayouts& layouts;
};

/// How tall a level's extra column may grow: as its layout says, or else as tall as its tallest column.
int ExtraColumnCap(const LevelData& data, const GameFieldLayouts& layouts);

} // namespace Tolva::Gameplay
