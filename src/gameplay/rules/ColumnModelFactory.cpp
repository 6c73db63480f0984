#include "gameplay/rules/ColumnModelFactory.h"

#include "gameplay/rules/ColumnModels.h"

#include <stdexcept>

namespace Tolva::Gameplay {

std::unique_ptr<ColumnModelBase> ColumnModelFactory::Create(LevelDisplayType levelDisplayType, const Column& column,
                                                            ILevelModel& level, int index) const {
    return Create(levelDisplayType, column, level, index, column.maxItemsCount, ColumnKind::Default);
}

std::unique_ptr<ColumnModelBase> ColumnModelFactory::Create(LevelDisplayType levelDisplayType, const Column& column,
                                                            ILevelModel& level, int index, int maxItemsCount,
                                                            ColumnKind kind) const {
    if (kind == ColumnKind::Extra) {
        return std::make_unique<ExtraColumnModel>(column, level, index, maxItemsCount);
    }
    switch (levelDisplayType) {
    case LevelDisplayType::Default:
        return std::make_unique<DefaultColumnModel>(column, level, index, maxItemsCount, kind);
    case LevelDisplayType::Question:
        return std::make_unique<QuestionColumnModel>(column, level, index, maxItemsCount, kind);
    }
    throw std::out_of_range("levelDisplayType");
}

} // namespace Tolva::Gameplay
