#pragma once

#include "contracts/gameplay/BoardRecords.h"
#include "contracts/gameplay/ItemModelBase.h"
#include "engine/runtime/Event.h"

namespace Tolva::Gameplay {

enum class ColumnKind { Default = 1, Extra = 2 };

/// One stick of the live board. Events are raised inside the operation that causes them, with the column already
/// changed. A move raises ItemRemoved on the source for each ring, then on the target ItemAdded for each ring,
/// ItemsMoved and perhaps ColumnSolved; a question column ends its half with ColumnUpdated.
class IColumnModel {
public:
    virtual ~IColumnModel() = default;

    /// Bottom first.
    virtual const ItemModels& Items() const = 0;
    /// The height at which the column can be solved.
    virtual int MaxItemsCount() const = 0;
    /// The rings it may hold now: less than MaxItemsCount only for an extra column that is still growing.
    virtual int AvailableItemsCount() const = 0;
    virtual int Index() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual Column State() const = 0;
    virtual ColumnKind Kind() const = 0;
    /// The bottom ring's colour, solved or not; 0 when empty.
    virtual int SolvedColorId() const = 0;

    virtual const Engine::Event<>& ColumnSelected() const = 0;
    virtual const Engine::Event<>& ColumnDeselected() const = 0;
    virtual const Engine::Event<>& ColumnSolved() const = 0;
    /// A question column's rings have changed, and perhaps its hidden count.
    virtual const Engine::Event<>& ColumnUpdated() const = 0;
    virtual const Engine::Event<>& ColumnSizeUpdated() const = 0;
    /// Carries the ring and its place within the run being added.
    virtual const Engine::Event<const ItemModelBase&, int>& ItemAdded() const = 0;
    virtual const Engine::Event<>& ItemRemoved() const = 0;
    virtual const Engine::Event<>& ItemsMoved() const = 0;

    virtual bool IsSolvedOrEmpty() const = 0;
    /// Full to MaxItemsCount, with every ring that the level has of one colour.
    virtual bool IsSolved() const = 0;
    virtual void Select() = 0;
    /// The player's tap: hands this column to the level's rules.
    virtual void Touch() = 0;
    virtual void Deselect() = 0;
    /// Grants one more slot, up to MaxItemsCount.
    virtual void IncreaseAvailableItemsCount() = 0;
    /// The top ring, or null.
    virtual const ItemModelBase* GetLastItem() const = 0;
    virtual bool CanMoveItems(const IColumnModel& target) const = 0;
    /// Moves as much of the top run as fits, and returns the number of rings moved.
    virtual int MoveItems(IColumnModel& target) = 0;

    /// How many rings of this ring's colour the column would take now; 0 for null.
    virtual int AcceptItemCount(const ItemModelBase* item) const = 0;
    /// Stacks the rings in the given order, whatever their colour.
    virtual void Add(ItemModels added) = 0;
};

} // namespace Tolva::Gameplay
