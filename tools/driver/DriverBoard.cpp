#include "app/installers/GameInstaller.h"
#include "driver/Driver.h"
#include "engine/render/Camera.h"
#include "levels/Solver.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tolva::Tools {

Gameplay::ILevelModel& Driver::Level() const {
    Gameplay::ILevelModel* level = Game().levelsController.CurrentLevel();
    if (level == nullptr) {
        throw std::runtime_error("no level has been loaded");
    }
    return *level;
}

glm::vec2 Driver::PointOfColumn(int index) const {
    const auto columns = Game().gameView.Columns();
    if (index < 0 || index >= std::ssize(columns)) {
        throw std::runtime_error(fmt::format("there is no column {}; the level has {}", index, columns.size()));
    }
    // The lowest slot, which no button or hint ever covers.
    const glm::vec3 slot = columns[static_cast<std::size_t>(index)]->ItemPositionForIndex(0);
    return Game().cameraController.MainCamera().WorldToScreenPoint(slot);
}

void Driver::Solve() {
    Gameplay::ILevelModel& level = Level();
    if (level.IsCompleted()) {
        return;
    }
    WaitUntil([this] { return std::ranges::all_of(Game().gameView.Columns(), &Gameplay::ColumnViewBase::IsTouchable); },
              "the columns to open");
    const auto columns = Game().gameView.Columns();
    if (const auto lifted = std::ranges::find_if(columns, &Gameplay::ColumnViewBase::IsSelected);
        lifted != columns.end()) {
        TapColumn(static_cast<int>(lifted - columns.begin()));
    }

    const auto moves = LevelMaker::Solve(LevelMaker::Board(level));
    if (!moves) {
        throw std::runtime_error("the level cannot be won from here");
    }
    for (const LevelMaker::Move& move : *moves) {
        TapColumn(move.from);
        TapColumn(move.to);
    }
    if (!Level().IsCompleted()) {
        throw std::runtime_error("the taps did not win the level: something covers the board");
    }
}

} // namespace Tolva::Tools
