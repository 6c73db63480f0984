#pragma once

#include "contracts/gameplay/IColumnModel.h"

#include <memory>

namespace Tolva::Gameplay {

class ILevelModel;

/// The rules that all columns share. A concrete column ends its constructor by calling CreateItems.
class ColumnModelBase : public IColumnModel {
public:
    const ItemModels& Items() const final { return items; }
    int MaxItemsCount() const final { return maxItemsCount; }
    int AvailableItemsCount() const final { return availableItemsCount; }
    int Index() const final { return index; }
    bool IsEmpty() const final { return items.empty(); }
    ColumnKind Kind() const final { return kind; }
    int SolvedColorId() const final;

    const Engine::Event<>& ColumnSelected() const final { return columnSelected; }
    const Engine::Event<>& ColumnDeselected() const final { return columnDeselected; }
    const Engine::Event<>& ColumnSolved() const final { return columnSolved; }
    const Engine::Event<>& ColumnUpdated() const final { return columnUpdated; }
    const Engine::Event<>& ColumnSizeUpdated() const final { return columnSizeUpdated; }
    const Engine::Event<const ItemModelBase&, int>& ItemAdded() const final { return itemAdded; }
    const Engine::Event<>& ItemRemoved() const final { return itemRemoved; }
    const Engine::Event<>& ItemsMoved() const final { return itemsMoved; }

    void Touch() final;
    void IncreaseAvailableItemsCount() final;

    Column State() const override;
    bool CanMoveItems(const IColumnModel& target) const override;
    int MoveItems(IColumnModel& target) override;
    bool IsSolvedOrEmpty() const override { return IsEmpty() || IsSolved(); }
    bool IsSolved() const override;
    void Select() override;
    void Deselect() override;
    const ItemModelBase* GetLastItem() const override;
    /// Takes up to maxCount rings of that colour off the top, and returns them, the former top first.
    virtual ItemModels RemoveLastItems(int maxCount, int colorId);
    /// Takes back the rings that a move put on top, for an undo.
    virtual ItemModels TakeBackLastItems(int count, int colorId) { return RemoveLastItems(count, colorId); }
    void Add(ItemModels added) override;
    int AcceptItemCount(const ItemModelBase* item) const override;

protected:
    /// The record's capacity gives the slots available; maxItemsCount is the height they may grow to.
    ColumnModelBase(const Column& column, ILevelModel& level, int index, int maxItemsCount, ColumnKind kind);

    virtual void CreateItems(const Column& initialColumn);
    virtual std::unique_ptr<ItemModelBase> CreateItem(int itemIndex, const Item& item) const = 0;

    int ItemsCount() const { return static_cast<int>(items.size()); }
    void InvokeUpdated() { columnUpdated.Raise(); }
    void InvokeItemRemoved() { itemRemoved.Raise(); }

private:
    ItemModels items;
    ILevelModel& level;
    bool isSolved = false; // A latch, so that ColumnSolved is raised only on becoming solved.
    int maxItemsCount;
    int availableItemsCount;
    int index;
    ColumnKind kind;

    Engine::Event<> columnSelected;
    Engine::Event<> columnDeselected;
    Engine::Event<> columnSolved;
    Engine::Event<> columnUpdated;
    Engine::Event<> columnSizeUpdated;
    Engine::Event<const ItemModelBase&, int> itemAdded;
    Engine::Event<> itemRemoved;
    Engine::Event<> itemsMoved;
};

} // namespace Tolva::Gameplay
