/*
 * Adds what the separate kinds of column need to the shared view: their rings, the hiding of lower
 * rings, and the extra column's switch between an empty place and a stick. The extra column's
 * overrides run the shared step first and then adjust their own objects.
 */
#include "gameplay/board/columns/ColumnViews.h"

#include "engine/scene/SceneObject.h"
#include "gameplay/board/rings/ItemViewFactories.h"

namespace Tolva::Gameplay {

ItemViewBase& DefaultColumnView::CreateItem(const ItemModelBase& item) {
    return itemFactory->Create(item, Object());
}

ItemViewBase& QuestionColumnView::CreateItem(const ItemModelBase& item) {
    return itemFactory->Create(item, Object());
}

void QuestionColumnView::UpdateMaterials(int hiddenCount) {
    for (int index = 0; ItemViewBase * item : ItemViews()) {
        // A ring that the extra column held when the level was resumed is an ordinary one.
        if (auto* question = dynamic_cast<QuestionItemView*>(item)) {
            // With four rings and a hiddenCount of 2, indexes 0 and 1 get true and the upper two
            // get false. Ordinary rings are skipped but still counted.
            question->SetVisibility(index < hiddenCount);
        }
        ++index;
    }
}

void ExtraColumnView::Setup(const ItemModels& items, int availableCount, int capacity) {
    DefaultColumnView::Setup(items, availableCount, capacity);
    ShowStickFor(availableCount);
    // Has to follow the shared Setup, which stores the capacity that TopPosition uses.
    extra.buttonPlace.GetTransform().SetPosition(TopPosition());
}

void ExtraColumnView::UpdateStick(int availableCount, int capacity) {
    DefaultColumnView::UpdateStick(availableCount, capacity);
    // Read before ShowStickFor overwrites it, so the effect is switched on when the count goes
    // from 0 to 1 but not from 1 to 2.
    const bool wasActive = extra.activeStick.IsActiveSelf();
    ShowStickFor(availableCount);
    if (availableCount > 0 && !wasActive) {
        extra.activeStickSpawnEffect.SetActive(true);
    }
}

void ExtraColumnView::AnimateSelection() {
    DefaultColumnView::AnimateSelection();
    extra.buttonPlace.SetActive(false);
}

void ExtraColumnView::AnimateDeselection() {
    DefaultColumnView::AnimateDeselection();
    extra.buttonPlace.SetActive(true);
}

void ExtraColumnView::RemoveLastItem() {
    DefaultColumnView::RemoveLastItem();
    // Removal ends a selection without AnimateDeselection, so the button place is brought back
    // here too.
    extra.buttonPlace.SetActive(true);
}

void ExtraColumnView::ShowStickFor(int availableCount) {
    extra.inactiveStick.SetActive(availableCount <= 0);
    extra.activeStick.SetActive(availableCount > 0);
}

} // namespace Tolva::Gameplay
