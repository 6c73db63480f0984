#pragma once

#include "gameplay/rules/ColumnModelBase.h"

namespace Tolva::Gameplay {

/// An ordinary column.
class DefaultColumnModel final : public ColumnModelBase {
public:
    DefaultColumnModel(const Column& column, ILevelModel& level, int index)
        : DefaultColumnModel(column, level, index, column.maxItemsCount, ColumnKind::Default) {}
    DefaultColumnModel(const Column& column, ILevelModel& level, int index, int maxItemsCount, ColumnKind kind);

private:
    std::unique_ptr<ItemModelBase> CreateItem(int itemIndex, const Item& item) const override;
};

/// The booster's column, which is granted its slots one at a time. It hides nothing, even in a question level.
class ExtraColumnModel final : public ColumnModelBase {
public:
    ExtraColumnModel(const Column& column, ILevelModel& level, int index, int maxItemsCount);

private:
    std::unique_ptr<ItemModelBase> CreateItem(int itemIndex, const Item& item) const override;
};

/// A column whose lower rings are hidden, and cannot leave, until the rings above them have gone.
/// What has been uncovered stays so, even after an undo.
class QuestionColumnModel final : public ColumnModelBase {
public:
    QuestionColumnModel(const Column& column, ILevelModel& level, int index)
        : QuestionColumnModel(column, level, index, column.maxItemsCount, ColumnKind::Default) {}
    QuestionColumnModel(const Column& column, ILevelModel& level, int index, int maxItemsCount, ColumnKind kind);

    /// Counted from the bottom.
    int HiddenItemsCount() const { return hiddenItemsCount; }
    void SetHiddenItemsCount(int count) { hiddenItemsCount = count; }

    Column State() const override;
    ItemModels RemoveLastItems(int maxCount, int colorId) override;
    ItemModels TakeBackLastItems(int count, int colorId) override;
    void Add(ItemModels added) override;

private:
    void CreateItems(const Column& initialColumn) override;
    std::unique_ptr<ItemModelBase> CreateItem(int itemIndex, const Item& item) const override;
    int TopRunLength() const;

    int hiddenItemsCount = Column::NO_HIDDEN_COUNT;
};

} // namespace Tolva::Gameplay
