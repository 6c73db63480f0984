/*
 * Gives each kind of column its constructor and its rings, and adds the hiding rules of question
 * columns. A question column counts its hidden slots from the bottom and caps ordinary removals at
 * the rings above them. Once those are gone, the next run of one colour is uncovered. An undo goes
 * straight to the base removal, past both the cap and the uncovering.
 */
#include "gameplay/rules/ColumnModels.h"

#include "gameplay/rules/DefaultItemModel.h"

#include <algorithm>
#include <utility>

namespace Tolva::Gameplay {

DefaultColumnModel::DefaultColumnModel(const Column& column, ILevelModel& level, int index, int maxItemsCount,
                                       ColumnKind kind)
    : ColumnModelBase(column, level, index, maxItemsCount, kind) {
    CreateItems(column);
}

std::unique_ptr<ItemModelBase> DefaultColumnModel::CreateItem(int /*itemIndex*/, const Item& item) const {
    return std::make_unique<DefaultItemModel>(item);
}

ExtraColumnModel::ExtraColumnModel(const Column& column, ILevelModel& level, int index, int maxItemsCount)
    : ColumnModelBase(column, level, index, maxItemsCount, ColumnKind::Extra) {
    CreateItems(column);
}

std::unique_ptr<ItemModelBase> ExtraColumnModel::CreateItem(int /*itemIndex*/, const Item& item) const {
    return std::make_unique<DefaultItemModel>(item);
}

QuestionColumnModel::QuestionColumnModel(const Column& column, ILevelModel& level, int index, int maxItemsCount,
                                         ColumnKind kind)
    : ColumnModelBase(column, level, index, maxItemsCount, kind) {
    // This must wait until the base constructor is done: hiddenItemsCount gets its default value
    // only then, which would overwrite a count set earlier.
    CreateItems(column);
}

Column QuestionColumnModel::State() const {
    Column state = ColumnModelBase::State();
    state.hiddenItemsCount = hiddenItemsCount;
    return state;
}

ItemModels QuestionColumnModel::RemoveLastItems(int maxCount, int colorId) {
    const int uncoveredCount = ItemsCount() - hiddenItemsCount;
    ItemModels removed = ColumnModelBase::RemoveLastItems(std::min(maxCount, uncoveredCount), colorId);
    // With 4 rings and 3 hidden, taking the top one leaves 3, all hidden. If the top two of those
    // match, the count drops to 1 and both are uncovered together.
    if (ItemsCount() <= hiddenItemsCount) {
        hiddenItemsCount -= TopRunLength();
    }
    InvokeUpdated();
    return removed;
}

ItemModels QuestionColumnModel::TakeBackLastItems(int count, int colorId) {
    // A column that started part full hides more slots than it has rings, and what lands in them is hidden too; an
    // undo must still take it back. It leaves the hidden count as it was before the move.
    ItemModels removed = ColumnModelBase::RemoveLastItems(count, colorId);
    InvokeUpdated();
    return removed;
}

void QuestionColumnModel::Add(ItemModels added) {
    ColumnModelBase::Add(std::move(added));
    // Comes after the base has raised its own events, so listeners to the update see the rings
    // already in place.
    InvokeUpdated();
}

void QuestionColumnModel::CreateItems(const Column& initialColumn) {
    if (initialColumn.hiddenItemsCount != Column::NO_HIDDEN_COUNT) {
        hiddenItemsCount = initialColumn.hiddenItemsCount;
    } else {
        // With no count in the record, all slots but the top one are hidden: 3 in a column of
        // height 4. A column that starts empty hides nothing.
        hiddenItemsCount = initialColumn.items.empty() ? 0 : MaxItemsCount() - 1;
    }
    ColumnModelBase::CreateItems(initialColumn);
}

std::unique_ptr<ItemModelBase> QuestionColumnModel::CreateItem(int /*itemIndex*/, const Item& item) const {
    return std::make_unique<DefaultItemModel>(item);
}

// For colours 1, 2, 2 from the bottom this is 2. On an empty column it is 0, and the predicate,
// which reads the last ring, is not called.
int QuestionColumnModel::TopRunLength() const {
    const ItemModels& rings = Items();
    const auto firstOther = std::find_if(rings.rbegin(), rings.rend(),
                                         [&](const auto& ring) { return ring->ColorId() != rings.back()->ColorId(); });
    return static_cast<int>(firstOther - rings.rbegin());
}

} // namespace Tolva::Gameplay
