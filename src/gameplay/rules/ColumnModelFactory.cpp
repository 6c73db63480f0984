/*
 * Turns column records into column models, choosing the class from the kind and the level's
 * display type.
 */
#include "gameplay/rules/ColumnModelFactory.h"

#include "gameplay/rules/ColumnModels.h"

#include <stdexcept>

namespace Tolva::Gameplay {
namespace {

// Passes its arguments on unchanged, so one switch serves both overloads. Three arguments select
// the constructor that takes the height from the record; five give the height and kind outright.
std::unique_ptr<ColumnModelBase> CreateFor(LevelDisplayType levelDisplayType, auto&... arguments) {
    switch (levelDisplayType) {
    case LevelDisplayType::Default:
        return std::make_unique<DefaultColumnModel>(arguments...);
    case LevelDisplayType::Question:
        return std::make_unique<QuestionColumnModel>(arguments...);
    }
    throw std::out_of_range("levelDisplayType");
}

} // namespace

std::unique_ptr<ColumnModelBase> ColumnModelFactory::Create(LevelDisplayType levelDisplayType, const Column& column,
                                                            ILevelModel& level, int index) const {
    return CreateFor(levelDisplayType, column, level, index);
}

std::unique_ptr<ColumnModelBase> ColumnModelFactory::Create(LevelDisplayType levelDisplayType, const Column& column,
                                                            ILevelModel& level, int index, int maxItemsCount,
                                                            ColumnKind kind) const {
    // Tested before the display type, so an extra column is the same class in a level of either
    // type.
    if (kind == ColumnKind::Extra) {
        return std::make_unique<ExtraColumnModel>(column, level, index, maxItemsCount);
    }
    return CreateFor(levelDisplayType, column, level, index, maxItemsCount, kind);
}

} // namespace Tolva::Gameplay
