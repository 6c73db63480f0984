/*
 * Brings a real game to the fullest of its first levels, for benchmarks to draw and play. The game
 * keeps its data in the board's own temporary directory, which is declared before it and so
 * outlives it.
 */
#include "FullestBoard.h"

#include "app/installers/UIInstaller.h"
#include "contracts/gameplay/ILevelModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Tolva::Benchmarks {
namespace {

/// Rings, then columns.
using Fullness = std::pair<std::size_t, std::size_t>;

Fullness FullnessOf(const Gameplay::ILevelModel& level) {
    std::size_t rings = 0;
    for (const Gameplay::IColumnModel* column : level.Columns()) {
        rings += column->Items().size();
    }
    return {rings, level.Columns().size()};
}

} // namespace

FullestBoard::FullestBoard(const App::Settings& settings) : game({.dataDirectory = directory.Path()}, settings) {
    game.Dismiss();
    // Static, so only the first board in the process pays for the search. That leaves its last
    // level loaded, hence the load that follows.
    static const int INDEX = FindFullestLevel();
    Levels().LoadLevelWithIndex(INDEX);
    game.Ui().shopService.UnlockAllItems();
    game.Dismiss();
}

Gameplay::ILevelsController& FullestBoard::Levels() const {
    return game.Game().levelsController;
}

void FullestBoard::Wear(const std::string& skinId) {
    // An id that matches nothing leaves the skin as it was.
    for (const Core::StorageItem& item : game.Project().storage.GetItems(Core::StorageCategory::Rings)) {
        if (item.id == skinId) {
            game.Project().inventory.TrySelect(item);
        }
    }
    game.Wait(0.5);
}

std::string FullestBoard::Describe() const {
    const auto [rings, columns] = FullnessOf(game.Level());
    return fmt::format("{} columns, {} rings", columns, rings);
}

int FullestBoard::FindFullestLevel() {
    static constexpr int LEVELS_SEARCHED = 300;
    std::vector<Fullness> levels;
    for (int index = 0; index < LEVELS_SEARCHED; ++index) {
        Levels().LoadLevelWithIndex(index);
        game.RunFrame();
        levels.push_back(FullnessOf(game.Level()));
    }
    // Pairs compare rings first: {48, 14} beats {47, 20}, and {48, 15} beats both. Of equals, the
    // lowest index wins.
    return static_cast<int>(std::ranges::max_element(levels) - levels.begin());
}

} // namespace Tolva::Benchmarks
