/*
 * Holds the state of one level in play: its columns, the selected one, the undo history and the
 * colour totals. Columns call back into the level for taps and totals, and the level drives them
 * through the IColumnModel interface. The history reaches the level through a subscription.
 * Callers get references and views, while the level keeps ownership of columns and history.
 */
#pragma once

#include "contracts/gameplay/ILevelModel.h"
#include "gameplay/rules/ColumnModelBase.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Tolva::Gameplay {

class IColumnModelFactory;

/// The rules of play. A first tap lifts a column's top ring; a second moves its run, or puts it back.
class LevelModel final : public ILevelModel {
public:
    /// A level as authored.
    LevelModel(const LevelData& data, std::unique_ptr<ILevelHistory> history, bool isExtraColumnAvailable,
               int extraMaxItemsCount, const IColumnModelFactory& columnModelFactory);
    /// A level as it was left. The state's undo steps are not read: they belong in the history.
    LevelModel(const LevelState& state, std::unique_ptr<ILevelHistory> history, bool isExtraColumnAvailable,
               int extraMaxItemsCount, const IColumnModelFactory& columnModelFactory);

    // Columns keep a reference to this level and the undo subscription captures its address, so a
    // copy would share parts that point at the original.
    LevelModel(const LevelModel&) = delete;
    LevelModel& operator=(const LevelModel&) = delete;

    ILevelHistory& History() const override { return *history; }
    std::span<IColumnModel* const> Columns() const override { return columnList; }
    const std::string& Id() const override { return initialData.id; }
    int MaxColumnCount() const override;
    int ExtraItemsAvailable() const override;
    int ExtraItemsCount() const override;
    int ExtraMaxItemsCount() const override { return extraMaxItemsCount; }
    bool IsCompleted() const override { return isCompleted; }
    LevelState State() const override;
    Gameplay::LevelDisplayType LevelDisplayType() const override { return initialData.levelDisplayType; }
    int LayoutType() const override { return initialData.layoutType; }

    const Engine::Event<>& LevelCompleted() const override { return levelCompleted; }
    const Engine::Event<IColumnModel&>& ColumnSelected() const override { return columnSelected; }
    const Engine::Event<IColumnModel&>& ColumnDeselected() const override { return columnDeselected; }
    const Engine::Event<IColumnModel&, IColumnModel&, int>& ItemsMoved() const override { return itemsMoved; }

    void Select(IColumnModel& column) override;
    void Deselect() override;
    void AddItem() override;
    // Throws std::out_of_range for a colour that none of the starting records contain.
    int GetTotalItemsCount(int colorId) const override { return colorsCount.at(colorId); }

private:
    void BuildColumns(std::span<const Column> records);
    bool CanMoveItems(const IColumnModel& target) const;
    void MoveItems(IColumnModel& target);
    std::unique_ptr<ColumnModelBase> CreateColumnModel(const Column& record, int index);
    void CheckIfSolved();
    void Restore(const LevelMemento& memento);

    bool isExtraColumnAvailable;
    std::unique_ptr<ILevelHistory> history;
    // Kept as authored. Its column count is the index at which an extra column stands.
    LevelData initialData;
    // Owned through pointers, so the raw pointers below stay valid when the vector grows.
    std::vector<std::unique_ptr<ColumnModelBase>> columns;
    std::vector<IColumnModel*> columnList; // The same columns, as callers see them.
    // The column lifted by the first tap, or null when none is.
    IColumnModel* selectedColumn = nullptr;
    // The last entry of columnList when there is an extra column, otherwise null.
    IColumnModel* additionalColumn = nullptr;
    // Rings per colour, counted once as the columns are built. Moves only shift rings between
    // columns, so the totals hold for the whole level.
    std::map<int, int> colorsCount;
    // Used only while the constructor builds the columns.
    const IColumnModelFactory& columnModelFactory;

    Engine::Event<IColumnModel&> columnSelected;
    Engine::Event<IColumnModel&> columnDeselected;
    Engine::Event<IColumnModel&, IColumnModel&, int> itemsMoved;
    Engine::Event<> levelCompleted;

    // Set once and not cleared by an undo.
    bool isCompleted = false;
    int extraMaxItemsCount;
    // Declared after history, so it is destroyed before the event it listens to.
    Engine::Subscription restoreSubscription;
};

} // namespace Tolva::Gameplay
