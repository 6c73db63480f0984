/*
 * Keeps a column's rings as a stack, bottom first, and applies the rules for moving them. A tap
 * goes to the level, which calls back into Select, CanMoveItems and MoveItems; a move takes rings
 * off this column and hands them to the target's Add. Both removal and addition refresh the solved
 * latch, but only an addition can announce a solved column.
 */
#include "gameplay/rules/ColumnModelBase.h"

#include "contracts/gameplay/ILevelModel.h"

#include <algorithm>
#include <utility>

namespace Tolva::Gameplay {

ColumnModelBase::ColumnModelBase(const Column& column, ILevelModel& level, int index, int maxItemsCount,
                                 ColumnKind kind)
    : level(level), maxItemsCount(maxItemsCount), availableItemsCount(column.maxItemsCount), index(index), kind(kind) {}

int ColumnModelBase::SolvedColorId() const {
    return items.empty() ? 0 : items.front()->ColorId();
}

void ColumnModelBase::Touch() {
    level.Select(*this);
}

void ColumnModelBase::IncreaseAvailableItemsCount() {
    if (availableItemsCount < maxItemsCount) {
        ++availableItemsCount;
        columnSizeUpdated.Raise();
    }
}

Column ColumnModelBase::State() const {
    Column state = Column::Empty(availableItemsCount);
    for (const auto& item : items) {
        state.items.push_back(item->State());
    }
    return state;
}

bool ColumnModelBase::CanMoveItems(const IColumnModel& target) const {
    return target.AcceptItemCount(GetLastItem()) > 0;
}

// Moves as much of the top run as fits: with three matching rings on top and room for two, two go
// and 2 is returned.
int ColumnModelBase::MoveItems(IColumnModel& target) {
    const ItemModelBase* top = GetLastItem();
    const int room = target.AcceptItemCount(top);
    if (top == nullptr || room <= 0) {
        return 0;
    }
    ItemModels removed = RemoveLastItems(room, top->ColorId());
    const auto count = static_cast<int>(removed.size());
    target.Add(std::move(removed));
    return count;
}

bool ColumnModelBase::IsSolved() const {
    // Full height counts, not the slots granted so far: with 3 of 4 slots granted, three matching
    // rings are not a solved column.
    if (items.empty() || ItemsCount() != maxItemsCount) {
        return false;
    }
    const int colorId = SolvedColorId();
    return std::ranges::all_of(items, [colorId](const auto& item) { return item->ColorId() == colorId; }) &&
           level.GetTotalItemsCount(colorId) == ItemsCount();
}

void ColumnModelBase::Select() {
    if (!items.empty()) {
        columnSelected.Raise();
    }
}

void ColumnModelBase::Deselect() {
    columnDeselected.Raise();
}

const ItemModelBase* ColumnModelBase::GetLastItem() const {
    return items.empty() ? nullptr : items.back().get();
}

ItemModels ColumnModelBase::RemoveLastItems(int maxCount, int colorId) {
    ItemModels removed;
    while (std::ssize(removed) < maxCount && !items.empty() && items.back()->ColorId() == colorId) {
        removed.push_back(std::move(items.back()));
        items.pop_back();
        InvokeItemRemoved();
    }
    // Lowers the latch without an event, so that a column which is broken up and filled again can
    // announce itself once more.
    isSolved = IsSolved();
    return removed;
}

void ColumnModelBase::Add(ItemModels added) {
    int batchIndex = 0;
    for (auto& item : added) {
        items.push_back(std::move(item));
        itemAdded.Raise(*items.back(), batchIndex++);
    }
    if (batchIndex > 0) {
        itemsMoved.Raise();
    }
    // IsSolved runs before the exchange stores its result, so wasSolved still holds the state
    // before this batch.
    const bool wasSolved = std::exchange(isSolved, IsSolved());
    if (isSolved && !wasSolved) {
        columnSolved.Raise();
    }
}

// An empty column takes any colour. With 4 slots available and 3 rings, a matching ring finds room
// for 1.
int ColumnModelBase::AcceptItemCount(const ItemModelBase* item) const {
    if (item == nullptr || (!items.empty() && items.back()->ColorId() != item->ColorId())) {
        return 0;
    }
    return std::max(0, availableItemsCount - ItemsCount());
}

// Calls the pure virtual CreateItem, so it cannot run from this class's own constructor. It raises
// no events.
void ColumnModelBase::CreateItems(const Column& initialColumn) {
    for (const Item& item : initialColumn.items) {
        items.push_back(CreateItem(ItemsCount(), item));
    }
}

} // namespace Tolva::Gameplay
