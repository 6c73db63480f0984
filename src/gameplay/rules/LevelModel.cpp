/*
 * Builds a level's columns from authored or saved records and runs play on them. A column's Touch
 * arrives at Select, which lifts a column, puts it back or moves its top run to another. A move
 * that shifted rings is registered in the history, and a second tap on another column ends with
 * the check for completion. An undo comes back from the history through Restore.
 */
#include "gameplay/rules/LevelModel.h"

#include "gameplay/rules/ColumnModelFactory.h"

#include <algorithm>
#include <utility>

namespace Tolva::Gameplay {

LevelModel::LevelModel(const LevelData& data, std::unique_ptr<ILevelHistory> history, bool isExtraColumnAvailable,
                       int extraMaxItemsCount, const IColumnModelFactory& columnModelFactory)
    : LevelModel(LevelState{data, std::nullopt, {}}, std::move(history), isExtraColumnAvailable, extraMaxItemsCount,
                 columnModelFactory) {}

LevelModel::LevelModel(const LevelState& state, std::unique_ptr<ILevelHistory> history, bool isExtraColumnAvailable,
                       int extraMaxItemsCount, const IColumnModelFactory& columnModelFactory)
    : isExtraColumnAvailable(isExtraColumnAvailable), history(std::move(history)), initialData(state.initialData),
      columnModelFactory(columnModelFactory), extraMaxItemsCount(extraMaxItemsCount) {
    // Saved columns win over the authored ones, but initialData stays as authored, because its
    // column count tells which column is the extra one.
    BuildColumns(state.columns ? *state.columns : initialData.columns);
    restoreSubscription = History().RestoreAction().Subscribe([this](const LevelMemento& step) { Restore(step); });
}

int LevelModel::MaxColumnCount() const {
    return static_cast<int>(initialData.columns.size()) + (isExtraColumnAvailable ? 1 : 0);
}

int LevelModel::ExtraItemsAvailable() const {
    return additionalColumn ? additionalColumn->MaxItemsCount() - additionalColumn->AvailableItemsCount() : 0;
}

int LevelModel::ExtraItemsCount() const {
    return additionalColumn ? additionalColumn->AvailableItemsCount() : 0;
}

// The extra column is saved too, as one record more than the level was authored with, and
// BuildColumns recognises it by that.
LevelState LevelModel::State() const {
    std::vector<Column> records;
    records.reserve(columns.size());
    for (const auto& column : columns) {
        records.push_back(column->State());
    }
    const std::span<const LevelMemento> steps = history->State();
    return {initialData, std::move(records), {steps.begin(), steps.end()}};
}

// A solved or empty column cannot be lifted. A second tap on a column that cannot take the rings
// only drops the selection; it does not select that column.
void LevelModel::Select(IColumnModel& column) {
    if (selectedColumn == nullptr) {
        if (!column.IsSolvedOrEmpty()) {
            selectedColumn = &column;
            column.Select();
            columnSelected.Raise(column);
        }
    } else if (selectedColumn == &column) {
        Deselect();
        columnDeselected.Raise(column);
    } else {
        if (CanMoveItems(column)) {
            MoveItems(column);
        } else {
            Deselect();
        }
        CheckIfSolved();
    }
}

void LevelModel::Deselect() {
    // Cleared before the column is told, so a listener that calls back finds nothing selected.
    if (IColumnModel* column = std::exchange(selectedColumn, nullptr)) {
        column->Deselect();
    }
}

void LevelModel::AddItem() {
    if (isExtraColumnAvailable && additionalColumn) {
        additionalColumn->IncreaseAvailableItemsCount();
    }
}

void LevelModel::BuildColumns(std::span<const Column> records) {
    const auto append = [this](const Column& record) {
        // The size before the push is the new column's index, so Index() matches its place in both
        // lists.
        columns.push_back(CreateColumnModel(record, static_cast<int>(columns.size())));
        columnList.push_back(columns.back().get());
        for (const Item& item : record.items) {
            ++colorsCount[item.colorId];
        }
    };
    std::ranges::for_each(records, append);

    // With 5 authored columns, a sixth record is the extra column of a saved level. Otherwise one
    // is appended if allowed, with no slots until AddItem grants them.
    if (columns.size() > initialData.columns.size()) {
        additionalColumn = columnList.back();
    } else if (isExtraColumnAvailable) {
        append(Column::Empty(0));
        additionalColumn = columnList.back();
    }
}

bool LevelModel::CanMoveItems(const IColumnModel& target) const {
    return selectedColumn->CanMoveItems(target);
}

// Expects CanMoveItems to have passed, which ensures a selected column with a ring on top. The
// colour is read first because that ring is about to leave.
void LevelModel::MoveItems(IColumnModel& target) {
    IColumnModel& source = *std::exchange(selectedColumn, nullptr);
    const int colorId = source.GetLastItem()->ColorId();
    const int count = source.MoveItems(target);
    itemsMoved.Raise(source, target, count);
    // A move of no rings leaves no step behind to undo.
    if (count > 0) {
        history->Register({source.Index(), target.Index(), count, colorId});
    }
}

std::unique_ptr<ColumnModelBase> LevelModel::CreateColumnModel(const Column& record, int index) {
    if (index >= std::ssize(initialData.columns)) {
        return columnModelFactory.Create(LevelDisplayType(), record, *this, index, extraMaxItemsCount,
                                         ColumnKind::Extra);
    }
    return columnModelFactory.Create(LevelDisplayType(), record, *this, index);
}

void LevelModel::CheckIfSolved() {
    // The flag makes completion a single event, however many taps follow.
    if (!isCompleted && std::ranges::all_of(columnList, &IColumnModel::IsSolvedOrEmpty)) {
        isCompleted = true;
        levelCompleted.Raise();
    }
}

void LevelModel::Restore(const LevelMemento& memento) {
    ColumnModelBase& source = *columns.at(static_cast<size_t>(memento.fromIndex));
    ColumnModelBase& target = *columns.at(static_cast<size_t>(memento.toIndex));
    // Goes round AcceptItemCount on purpose: once a whole run has left, the source may show
    // another colour and would refuse its own rings. Nothing is registered, so an undo adds no
    // step of its own.
    source.Add(target.TakeBackLastItems(memento.count, memento.colorId));
}

} // namespace Tolva::Gameplay
