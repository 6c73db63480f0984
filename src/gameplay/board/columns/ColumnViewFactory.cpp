#include "gameplay/board/columns/ColumnViewFactory.h"

#include "contracts/gameplay/GameplaySettings.h"
#include "contracts/gameplay/IExtraColumnTarget.h"
#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/rules/ColumnModels.h"

#include <stdexcept>

namespace Tolva::Gameplay {
namespace {

ColumnViewTemplate LoadTemplate(const Engine::AssetFiles& files, const std::string& name,
                                const ColumnViewFactory::Services& services) {
    return {files, files.ReadJson(name), services.columnSettings, services.board.onDemandRendering};
}

} // namespace

ColumnViewFactory::ColumnViewFactory(const Engine::AssetFiles& files, const GameplaySettings& variant,
                                     Engine::SceneObject& root, const Services& services)
    : root(root), services(services), columnView(LoadTemplate(files, variant.columnView, services)),
      questionView(LoadTemplate(files, variant.questionView, services)),
      extraColumnView(LoadTemplate(files, variant.extraColumnView, services)) {}

template <class View, class Presenter, class ItemFactory>
View& ColumnViewFactory::Launch(View& view, std::unique_ptr<Presenter> presenter, const ItemFactory& itemFactory) {
    presenter->Initialize(view);
    view.Construct(std::move(presenter), services.transfers, services.columnSettings, services.stickSettings);
    view.Construct(itemFactory);
    view.Object().SetActive(true);
    return view;
}

ColumnViewBase& ColumnViewFactory::Create(LevelDisplayType displayType, IColumnModel& model) {
    if (model.Kind() == ColumnKind::Extra) {
        return CreateExtra(model);
    }
    if (model.Kind() == ColumnKind::Default && displayType == LevelDisplayType::Default) {
        return CreateDefault(model);
    }
    if (model.Kind() == ColumnKind::Default && displayType == LevelDisplayType::Question) {
        return CreateQuestion(dynamic_cast<QuestionColumnModel&>(model));
    }
    throw std::out_of_range("There is no view for this kind of column");
}

ColumnViewBase& ColumnViewFactory::CreateDefault(IColumnModel& model) {
    auto presenter = std::make_unique<DefaultColumnPresenter>(model, services.analytics, services.board);
    return Launch(columnView.BuildDefault(root), std::move(presenter), services.itemFactory);
}

ColumnViewBase& ColumnViewFactory::CreateQuestion(QuestionColumnModel& model) {
    auto presenter =
        std::make_unique<QuestionColumnPresenter>(model, services.analytics, services.board, services.hiddenContent);
    return Launch(questionView.BuildQuestion(root), std::move(presenter), services.questionItemFactory);
}

ColumnViewBase& ColumnViewFactory::CreateExtra(IColumnModel& model) {
    auto presenter = std::make_unique<ExtraColumnPresenter>(model, services.analytics, services.board);
    ExtraColumnView& view = Launch(extraColumnView.BuildExtra(root), std::move(presenter), services.itemFactory);
    services.extraColumnTarget.SetColumnTarget(view.ButtonPlace());
    return view;
}

} // namespace Tolva::Gameplay
