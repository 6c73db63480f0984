/*
 * Builds the model of a level, from its data or from a saved state, and works out how tall its
 * extra column may grow. Both overloads hand the history over to the model and take the cap from
 * ExtraColumnCap.
 */
#include "gameplay/levels/flow/LevelModelFactory.h"

#include "gameplay/board/layout/GameFieldLayoutSettings.h"
#include "gameplay/rules/LevelModel.h"

#include <algorithm>
#include <utility>

namespace Tolva::Gameplay {

std::unique_ptr<ILevelModel> LevelModelFactory::CreateModel(const LevelData& data,
                                                            std::unique_ptr<ILevelHistory> history,
                                                            bool extraColumnAvailable,
                                                            const IColumnModelFactory& columnModelFactory) const {
    return std::make_unique<LevelModel>(data, std::move(history), extraColumnAvailable, ExtraColumnCap(data, layouts),
                                        columnModelFactory);
}

std::unique_ptr<ILevelModel> LevelModelFactory::CreateModel(const LevelState& state,
                                                            std::unique_ptr<ILevelHistory> history,
                                                            bool extraColumnAvailable,
                                                            const IColumnModelFactory& columnModelFactory) const {
    // Measured on the initial data, so a resumed level keeps its cap whatever has happened to its
    // columns since.
    return std::make_unique<LevelModel>(state, std::move(history), extraColumnAvailable,
                                        ExtraColumnCap(state.initialData, layouts), columnModelFactory);
}

int ExtraColumnCap(const LevelData& data, const GameFieldLayouts& layouts) {
    const GameFieldLayoutSettingsBase& settings = layouts.SettingsFor(data.layoutType);
    // A layout with its own count wins, whatever the columns hold.
    if (settings.customRewardColumnItemsCount) {
        return settings.rewardColumnItemsCount;
    }
    // Columns with a maximum of 4, 7 and 5 items give a cap of 7; a level without columns gets 0.
    int tallest = 0;
    for (const Column& column : data.columns) {
        tallest = std::max(tallest, column.maxItemsCount);
    }
    return tallest;
}

} // namespace Tolva::Gameplay
