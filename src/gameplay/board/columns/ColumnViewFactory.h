/*
 * Declares the factories that turn a column's model into its view. Each nested Factory fills in
 * the two steps that ColumnViewPlaceholderFactory leaves open, and ColumnViewFactory holds one of
 * each behind IColumnViewFactory and chooses between them on each call. They keep the templates
 * that their columns are built from, so a ColumnViewFactory must outlive the objects it has made.
 */
#pragma once

#include "contracts/gameplay/LevelData.h"
#include "gameplay/board/columns/ColumnViewPlaceholderFactory.h"

namespace Tolva::Gameplay {

class DefaultColumnModel;
class ExtraColumnModel;
struct GameplaySettings;

// Nested in the view but defined here, because its base class needs the template header, which
// itself includes the views' header.
class DefaultColumnView::Factory final
    : public ColumnViewPlaceholderFactory<DefaultColumnPresenter, DefaultColumnView, DefaultColumnModel> {
public:
    using ColumnViewPlaceholderFactory::ColumnViewPlaceholderFactory;

private:
    // Called before CreateView by the shared Create, so the presenter learns of its view
    // afterwards, through Initialize.
    std::unique_ptr<DefaultColumnPresenter> CreatePresenter(DefaultColumnModel& model) const override;
    DefaultColumnView& CreateView(const ColumnViewTemplate& from, Engine::SceneObject& parent) const override;
};

class QuestionColumnView::Factory final
    : public ColumnViewPlaceholderFactory<QuestionColumnPresenter, QuestionColumnView, QuestionColumnModel> {
public:
    using ColumnViewPlaceholderFactory::ColumnViewPlaceholderFactory;

private:
    std::unique_ptr<QuestionColumnPresenter> CreatePresenter(QuestionColumnModel& model) const override;
    QuestionColumnView& CreateView(const ColumnViewTemplate& from, Engine::SceneObject& parent) const override;
};

class ExtraColumnView::Factory final
    : public ColumnViewPlaceholderFactory<ExtraColumnPresenter, ExtraColumnView, ExtraColumnModel> {
public:
    using ColumnViewPlaceholderFactory::ColumnViewPlaceholderFactory;

    /// Also makes the new column the one that the booster's button follows.
    ExtraColumnView& Create(ExtraColumnModel& model) const override;

private:
    std::unique_ptr<ExtraColumnPresenter> CreatePresenter(ExtraColumnModel& model) const override;
    ExtraColumnView& CreateView(const ColumnViewTemplate& from, Engine::SceneObject& parent) const override;
};

class IColumnViewFactory {
public:
    // Lets an implementation be deleted through this interface.
    virtual ~IColumnViewFactory() = default;

    /// Makes the view and the presenter that suit a column. Throws std::out_of_range for an unknown kind or type.
    virtual ColumnViewBase& Create(LevelDisplayType displayType, IColumnModel& model) = 0;
};

class ColumnViewFactory final : public IColumnViewFactory {
public:
    /// New columns are made under `root`.
    ColumnViewFactory(const Engine::AssetFiles& files, const GameplaySettings& variant, Engine::SceneObject& root,
                      const ColumnServices& services);

    ColumnViewBase& Create(LevelDisplayType displayType, IColumnModel& model) override;

private:
    // Each factory holds its own copy of the ColumnServices, but that is mostly references, so the
    // services themselves must live as long as the factories.
    DefaultColumnView::Factory columnFactory;
    QuestionColumnView::Factory questionColumnFactory;
    ExtraColumnView::Factory fakeColumnFactory;
};

} // namespace Tolva::Gameplay
