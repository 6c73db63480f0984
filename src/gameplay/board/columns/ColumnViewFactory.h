#pragma once

#include "contracts/gameplay/LevelData.h"
#include "gameplay/board/columns/ColumnViewTemplate.h"

namespace Tolva::Gameplay {

struct GameplaySettings;
class IExtraColumnTarget;

class IColumnViewFactory {
public:
    virtual ~IColumnViewFactory() = default;

    /// Makes the view and the presenter that suit a column. Throws std::out_of_range for an unknown kind or type.
    virtual ColumnViewBase& Create(LevelDisplayType displayType, IColumnModel& model) = 0;
};

class ColumnViewFactory final : public IColumnViewFactory {
public:
    /// What the columns, their presenters and their rings are given.
    struct Services {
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

    /// New columns are made under `root`.
    ColumnViewFactory(const Engine::AssetFiles& files, const GameplaySettings& variant, Engine::SceneObject& root,
                      const Services& services);

    ColumnViewBase& Create(LevelDisplayType displayType, IColumnModel& model) override;

private:
    ColumnViewBase& CreateDefault(IColumnModel& model);
    ColumnViewBase& CreateQuestion(QuestionColumnModel& model);
    ColumnViewBase& CreateExtra(IColumnModel& model);
    template <class View, class Presenter, class ItemFactory>
    View& Launch(View& view, std::unique_ptr<Presenter> presenter, const ItemFactory& itemFactory);

    Engine::SceneObject& root;
    Services services;
    ColumnViewTemplate columnView;
    ColumnViewTemplate questionView;
    ColumnViewTemplate extraColumnView;
};

} // namespace Tolva::Gameplay
