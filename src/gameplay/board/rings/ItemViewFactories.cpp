/*
 * Builds a ring from the template under a parent, gives it a new presenter and switches it on.
 * Both factories go through one launch sequence.
 */
#include "gameplay/board/rings/ItemViewFactories.h"

#include "engine/scene/SceneObject.h"

namespace Tolva::Gameplay {
namespace {

template <class View, class Presenter>
View& Launch(View& view, std::unique_ptr<Presenter> presenter, BoardServices services) {
    // This precedes the move in the next line, which leaves the pointer null.
    presenter->Initialize(view);
    view.Construct(std::move(presenter), services);
    // The root was built inactive, so it wakes with its presenter and services in place.
    view.Object().SetActive(true);
    return view;
}

} // namespace

DefaultItemView& DefaultItemViewFactory::Create(const ItemModelBase& model, Engine::SceneObject& parent) const {
    return Launch(itemView.BuildDefault(parent), std::make_unique<DefaultItemPresenter>(model, settingsProvider),
                  services);
}

QuestionItemView& QuestionItemViewFactory::Create(const ItemModelBase& model, Engine::SceneObject& parent) const {
    return Launch(itemView.BuildQuestion(parent),
                  std::make_unique<QuestionItemPresenter>(model, settingsProvider, columnSettings), services);
}

} // namespace Tolva::Gameplay
