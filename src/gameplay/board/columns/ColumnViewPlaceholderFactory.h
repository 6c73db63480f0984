#pragma once

#include "engine/scene/SceneObject.h"
#include "gameplay/board/columns/ColumnViewTemplate.h"

#include <memory>
#include <string_view>
#include <utility>

namespace Tolva::Gameplay {

class IExtraColumnTarget;

/// What the columns, their presenters and their rings are given.
struct ColumnServices {
    BoardServices board;
    Analytics::IGameAnalytics& analytics;
    const IHiddenContentService& hiddenContent;
    IItemTransferService& transfers;
    IExtraColumnTarget& extraColumnTarget;
    const ColumnSettings& columnSettings;
    const StickSettingsProvider& stickSettings;
    const DefaultItemViewFactory& itemFactory;
    const QuestionItemViewFactory& questionItemFactory;
};

/// Makes the columns of one kind, each a view that owns its presenter. It must outlive their objects.
template <class Presenter, class View, class Model>
class ColumnViewPlaceholderFactory {
public:
    /// New columns are made under `root`, from the template in the file of that name.
    ColumnViewPlaceholderFactory(const Engine::AssetFiles& files, std::string_view templateName,
                                 Engine::SceneObject& root, const ColumnServices& services)
        : root(root), services(services),
          viewTemplate(files, templateName, services.columnSettings, services.board.onDemandRendering) {}
    virtual ~ColumnViewPlaceholderFactory() = default;

    virtual View& Create(Model& model) const {
        std::unique_ptr<Presenter> presenter = CreatePresenter(model);
        View& view = CreateView(viewTemplate, root);
        presenter->Initialize(view);
        view.Construct(std::move(presenter), services.transfers, services.columnSettings, services.stickSettings);
        view.Object().SetActive(true);
        return view;
    }

protected:
    const ColumnServices& Services() const { return services; }

private:
    virtual std::unique_ptr<Presenter> CreatePresenter(Model& model) const = 0;
    /// Still inactive, and given its ring factory.
    virtual View& CreateView(const ColumnViewTemplate& from, Engine::SceneObject& parent) const = 0;

    Engine::SceneObject& root;
    ColumnServices services;
    ColumnViewTemplate viewTemplate;
};

} // namespace Tolva::Gameplay
