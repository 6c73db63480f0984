#pragma once

#include "contracts/gameplay/IColumnModel.h"
#include "contracts/gameplay/ILevelHistory.h"
#include "contracts/gameplay/LevelState.h"
#include "engine/runtime/Event.h"

#include <span>
#include <string>

namespace Tolva::Gameplay {

/// The live level: its columns, the tap rules, the completion check and the undo history.
/// It lives until its controller has loaded the next level and every LevelLoaded handler has returned.
class ILevelModel {
public:
    virtual ~ILevelModel() = default;

    virtual ILevelHistory& History() const = 0;
    /// In index order, the extra column last. None is null.
    virtual std::span<IColumnModel* const> Columns() const = 0;
    virtual const std::string& Id() const = 0;
    /// The authored columns, plus one if the level may have the extra column.
    virtual int MaxColumnCount() const = 0;
    /// Slots that the extra column can still be granted.
    virtual int ExtraItemsAvailable() const = 0;
    /// Slots granted so far.
    virtual int ExtraItemsCount() const = 0;
    virtual int ExtraMaxItemsCount() const = 0;
    /// Once true it stays true, even if the last move is undone.
    virtual bool IsCompleted() const = 0;
    virtual LevelState State() const = 0;
    virtual Gameplay::LevelDisplayType LevelDisplayType() const = 0;
    /// The id of the field layout; 0 is the default field.
    virtual int LayoutType() const = 0;

    /// Raised once, after the ItemsMoved of the winning move.
    virtual const Engine::Event<>& LevelCompleted() const = 0;
    virtual const Engine::Event<IColumnModel&>& ColumnSelected() const = 0;
    /// Only when the selected column is tapped again: a refused move and Deselect raise the column's event alone.
    virtual const Engine::Event<IColumnModel&>& ColumnDeselected() const = 0;
    /// Source, target and the number of rings. Not raised by an undo.
    virtual const Engine::Event<IColumnModel&, IColumnModel&, int>& ItemsMoved() const = 0;

    /// A tap on one of this level's columns: selects it, deselects it, or moves the selected run onto it.
    virtual void Select(IColumnModel& column) = 0;
    virtual void Deselect() = 0;
    /// Grants the extra column one more slot.
    virtual void AddItem() = 0;
    /// Rings of that colour in the whole level. Throws std::out_of_range for a colour that the level lacks.
    virtual int GetTotalItemsCount(int colorId) const = 0;
};

} // namespace Tolva::Gameplay
