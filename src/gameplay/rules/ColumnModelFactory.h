#pragma once

#include "contracts/gameplay/LevelData.h"
#include "gameplay/rules/ColumnModelBase.h"

#include <memory>

namespace Tolva::Gameplay {

class IColumnModelFactory {
public:
    virtual ~IColumnModelFactory() = default;

    /// An authored column, as tall as its record says.
    virtual std::unique_ptr<ColumnModelBase> Create(LevelDisplayType levelDisplayType, const Column& column,
                                                    ILevelModel& level, int index) const = 0;
    /// A column that starts with the record's capacity and may grow to maxItemsCount.
    virtual std::unique_ptr<ColumnModelBase> Create(LevelDisplayType levelDisplayType, const Column& column,
                                                    ILevelModel& level, int index, int maxItemsCount,
                                                    ColumnKind kind) const = 0;
};

/// Chooses the column's class by its kind, then by the level's display type; an unknown one is std::out_of_range.
class ColumnModelFactory final : public IColumnModelFactory {
public:
    std::unique_ptr<ColumnModelBase> Create(LevelDisplayType levelDisplayType, const Column& column, ILevelModel& level,
                                            int index) const override;
    std::unique_ptr<ColumnModelBase> Create(LevelDisplayType levelDisplayType, const Column& column, ILevelModel& level,
                                            int index, int maxItemsCount, ColumnKind kind) const override;
};

} // namespace Tolva::Gameplay
