/*
 * Makes column views with their presenters. ColumnViewFactory::Create picks one of three factories
 * by the model's kind and the level's display type. The Create they share then calls the
 * CreatePresenter and CreateView defined here, joins the two and activates the object last. A view
 * therefore gets two Construct calls, first with its ring factory here and then with its presenter
 * and services, and both must precede activation.
 */
#include "gameplay/board/columns/ColumnViewFactory.h"

#include "contracts/gameplay/GameplaySettings.h"
#include "contracts/gameplay/IExtraColumnTarget.h"
#include "gameplay/rules/ColumnModels.h"

#include <stdexcept>

namespace Tolva::Gameplay {

std::unique_ptr<DefaultColumnPresenter> DefaultColumnView::Factory::CreatePresenter(DefaultColumnModel& model) const {
    return std::make_unique<DefaultColumnPresenter>(model, Services().analytics, Services().board);
}

DefaultColumnView& DefaultColumnView::Factory::CreateView(const ColumnViewTemplate& from,
                                                          Engine::SceneObject& parent) const {
    DefaultColumnView& view = from.BuildDefault(parent);
    // The ring factory has to be in place before the view starts, because CreateItem uses it for
    // each ring.
    view.Construct(Services().itemFactory);
    return view;
}

std::unique_ptr<QuestionColumnPresenter>
QuestionColumnView::Factory::CreatePresenter(QuestionColumnModel& model) const {
    return std::make_unique<QuestionColumnPresenter>(model, Services().analytics, Services().board,
                                                     Services().hiddenContent);
}

QuestionColumnView& QuestionColumnView::Factory::CreateView(const ColumnViewTemplate& from,
                                                            Engine::SceneObject& parent) const {
    QuestionColumnView& view = from.BuildQuestion(parent);
    view.Construct(Services().questionItemFactory);
    return view;
}

std::unique_ptr<ExtraColumnPresenter> ExtraColumnView::Factory::CreatePresenter(ExtraColumnModel& model) const {
    return std::make_unique<ExtraColumnPresenter>(model, Services().analytics, Services().board);
}

ExtraColumnView& ExtraColumnView::Factory::CreateView(const ColumnViewTemplate& from,
                                                      Engine::SceneObject& parent) const {
    ExtraColumnView& view = from.BuildExtra(parent);
    view.Construct(Services().itemFactory);
    return view;
}

ExtraColumnView& ExtraColumnView::Factory::Create(ExtraColumnModel& model) const {
    // The qualified name runs the shared steps; a plain Create would call this override again
    // without end.
    ExtraColumnView& view = ColumnViewPlaceholderFactory::Create(model);
    Services().extraColumnTarget.SetColumnTarget(view.ButtonPlace());
    return view;
}

ColumnViewFactory::ColumnViewFactory(const Engine::AssetFiles& files, const GameplaySettings& variant,
                                     Engine::SceneObject& root, const ColumnServices& services)
    : columnFactory(files, variant.columnView, root, services),
      questionColumnFactory(files, variant.questionView, root, services),
      fakeColumnFactory(files, variant.extraColumnView, root, services) {}

ColumnViewBase& ColumnViewFactory::Create(LevelDisplayType displayType, IColumnModel& model) {
    // Tested before the display type, so an extra column in a question level is still an extra
    // one.
    if (model.Kind() == ColumnKind::Extra) {
        return fakeColumnFactory.Create(dynamic_cast<ExtraColumnModel&>(model));
    }
    if (model.Kind() == ColumnKind::Default && displayType == LevelDisplayType::Default) {
        return columnFactory.Create(dynamic_cast<DefaultColumnModel&>(model));
    }
    if (model.Kind() == ColumnKind::Default && displayType == LevelDisplayType::Question) {
        // A question column's model also reports the Default kind, and the display type alone
        // tells them apart. The two must agree: the cast throws std::bad_cast for a model of
        // another class.
        return questionColumnFactory.Create(dynamic_cast<QuestionColumnModel&>(model));
    }
    throw std::out_of_range("There is no view for this kind of column");
}

} // namespace Tolva::Gameplay
