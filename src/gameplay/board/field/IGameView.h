#pragma once

#include "contracts/gameplay/LevelData.h"

#include <memory>
#include <span>

namespace Tolva::Gameplay {

class IColumnModel;
class IGameFieldLayout;

/// The field on screen, as its presenter sees it.
class IGameView {
public:
    virtual ~IGameView() = default;

    /// Destroys every column.
    virtual void Clear() = 0;
    virtual void SetLayout(std::unique_ptr<IGameFieldLayout> layout) = 0;
    /// Places a view of each column by the layout set last.
    virtual void CreateColumns(LevelDisplayType displayType, std::span<IColumnModel* const> models) = 0;
    /// Celebrates the end of the level, after a delay.
    virtual void PlayLevelEffect() = 0;
};

} // namespace Tolva::Gameplay
