/*
 * Holds the columns on screen and passes its own enabling and disabling on to the presenter, which
 * in turn calls back to clear and fill the field. While enabled, it also forwards changes of ring
 * and stick settings to the columns shown at that moment.
 */
#include "gameplay/board/field/GameView.h"

#include "contracts/gameplay/IColumnModel.h"
#include "engine/runtime/Waits.h"
#include "gameplay/board/GameSettings.h"
#include "gameplay/board/columns/ColumnViewFactory.h"
#include "gameplay/board/ground/Ground.h"
#include "gameplay/board/layout/BoardFraming.h"
#include "gameplay/board/rings/ItemSettingsProvider.h"
#include "gameplay/board/sticks/StickSettingsProvider.h"

#include <algorithm>

namespace Tolva::Gameplay {

void GameView::Construct(std::unique_ptr<IGamePresenter> gamePresenter, const Services& gameServices) {
    presenter = std::move(gamePresenter);
    // Services consists of references, which cannot be reassigned, so it is built in place.
    services.emplace(gameServices);
}

void GameView::OnEnable() {
    presenter->Enable();
    skinChanges += services->itemSettingsProvider.SettingsChanged().Subscribe(
        [this] { std::ranges::for_each(columns, &IColumnView::UpdateItemsMaterials); });
    skinChanges += services->stickSettingsProvider.SettingsChanged().Subscribe(
        [this] { std::ranges::for_each(columns, &IColumnView::UpdateStickMaterial); });
}

void GameView::OnDisable() {
    presenter->Disable();
    skinChanges.Clear();
}

void GameView::Clear() {
    // The list holds plain pointers, so it is emptied right after the columns are told to destroy
    // themselves; otherwise a later settings change would reach them.
    std::ranges::for_each(columns, &IColumnView::DestroySelf);
    columns.clear();
}

void GameView::CreateColumns(LevelDisplayType displayType, std::span<IColumnModel* const> models) {
    std::vector<BoardFraming::ColumnPlace> places;
    for (IColumnModel* model : models) {
        // The place follows the model's own index, not its turn in this loop.
        const glm::vec3 position = fieldLayout->PositionForColumn(model->Index());
        ColumnViewBase& column = services->columnFactory.Create(displayType, *model);
        column.SetupPosition(position, GetTransform());
        columns.push_back(&column);
        places.push_back({position, model->MaxItemsCount()});
    }
    services->framing.SetField(places);
}

void GameView::PlayLevelEffect() {
    // Counted before the wait begins, so IsSettled is false throughout the delay. A counter lets
    // waits overlap: with two pending it goes from 2 to 1 at the first effect, and the field is
    // still unsettled.
    ++pendingLevelEffects;
    Tasks().Start(Engine::After(services->gameSettings.levelEffectDelay, [this] {
        --pendingLevelEffects;
        services->ground.PlayEffect();
        presenter->LevelEffectPlayStarted();
    }));
}

bool GameView::IsSettled() const {
    // The check for emptiness is needed because all_of is true of an empty list, which would make
    // a cleared field count as settled.
    return !columns.empty() && pendingLevelEffects == 0 && std::ranges::all_of(columns, &ColumnViewBase::IsSettled);
}

} // namespace Tolva::Gameplay
