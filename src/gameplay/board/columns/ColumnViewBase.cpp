/*
 * Shows one column's stick and rings and moves the rings as its presenter asks. Construct must
 * come before Start, which lets the presenter set the column up, then sizes the tap box and drops
 * the rings in. A tap leaves through Touch, and the calls that lift, lower, remove or add a ring
 * work on the end of itemViews, its top. A ring changes columns through the shared transfer
 * service: RemoveLastItem on the old column puts it there and Add on the new one picks it up, so
 * the removal must come first.
 */
#include "gameplay/board/columns/ColumnViewBase.h"

#include "core/effects/VfxPlayer.h"
#include "core/effects/VfxPlayerWithCallback.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/board/columns/ColumnSettings.h"
#include "gameplay/board/columns/ItemTransferService.h"
#include "gameplay/board/rings/ItemViewBase.h"
#include "gameplay/board/sticks/StickSettingsProvider.h"
#include "gameplay/board/sticks/StickView.h"

#include <algorithm>

namespace Tolva::Gameplay {

void ColumnViewBase::Construct(std::unique_ptr<IColumnPresenter> columnPresenter, IItemTransferService& transfers,
                               const ColumnSettings& columnSettings,
                               const StickSettingsProvider& stickSettingsProvider) {
    presenter = std::move(columnPresenter);
    transferService = &transfers;
    settings = &columnSettings;
    stickSettings = &stickSettingsProvider;
}

void ColumnViewBase::Start() {
    // The presenter goes first because the next two steps read maxItemsCount and itemViews, which
    // Setup fills. With neither filled, the box would be sized for a capacity of 0 and the column
    // would take taps at once.
    presenter->Start();
    SetupCollider();
    SetupItems();
}

void ColumnViewBase::SetupPosition(glm::vec3 position, Engine::Transform& parent) {
    // The position is set before the parent and kept through the change, so it is a world position
    // wherever the parent stands.
    GetTransform().SetPosition(position);
    Object().SetParent(parent.Object(), Engine::Keep::WorldPlacement);
}

void ColumnViewBase::Setup(const ItemModels& items, int availableCount, int capacity) {
    maxItemsCount = capacity;
    parts.stick.SetPartCount(availableCount, false);
    for (const auto& item : items) {
        Take(CreateItem(*item));
    }
}

void ColumnViewBase::UpdateStick(int availableCount, int capacity) {
    maxItemsCount = capacity;
    parts.stick.SetPartCount(availableCount, true);
}

void ColumnViewBase::SetupCollider() {
    auto& collider = Object().Get<Engine::BoxCollider>();
    // The box reaches from the column's origin to one slot past the last. With the default
    // measures a capacity of 4 gives 0.365 * 4 + 0.155 = 1.615, centred at 0.8075. Width and depth
    // are scaled in place, so a second call would widen the box again.
    const float height = ItemPositionYForIndex(maxItemsCount);
    collider.SetCenter({collider.Center().x, height / 2, collider.Center().z});
    collider.SetSize({collider.Size().x * settings->columnWidth, height, collider.Size().z * settings->columnWidth});
}

void ColumnViewBase::SetupItems() {
    // Counted apart from the rings that are here, which an undo can change before the opening is over.
    itemsStillOpening = ItemsCount();
    // An empty column has no landing to wait for. With three rings the count falls 3, 2, 1, 0, and
    // the last landing lets taps through.
    isTouchable = itemsStillOpening == 0;
    for (int index = 0; ItemViewBase * item : itemViews) {
        item->AnimateShow(TopPosition(), ItemPositionForIndex(index), ItemRotationTimesForIndex(index), index,
                          [this] { isTouchable = --itemsStillOpening == 0; });
        ++index;
    }
}

void ColumnViewBase::Touch() {
    if (isTouchable) {
        presenter->Touch();
    }
}

void ColumnViewBase::SelectItem() {
    isSelected = true;
    if (!itemViews.empty()) {
        itemViews.back()->AnimateUp(TopPosition(), ItemRotationTimesForIndex(ItemsCount()), true);
    }
}

void ColumnViewBase::DeselectItem() {
    isSelected = false;
    if (!itemViews.empty()) {
        itemViews.back()->AnimateFall(ItemPositionForIndex(ItemsCount() - 1), ItemRotationTimesForIndex(ItemsCount()));
    }
}

void ColumnViewBase::RemoveLastItem() {
    isSelected = false;
    if (!itemViews.empty()) {
        // The ring keeps this column as its parent while it waits, which is how Add on the next
        // column learns where it came from.
        transferService->Add(*itemViews.back());
        itemViews.pop_back();
    }
}

void ColumnViewBase::Add(const ItemModelBase& /*item*/, int queueIndex) {
    ItemViewBase* ring = transferService->First();
    if (ring == nullptr) {
        return;
    }
    transferService->Remove(*ring);
    // Both values must be read before Take, which makes this column the parent and raises the
    // count. In a column of two rings the new one gets index 2.
    const glm::vec3 fromTop = ring->Parent()->TopPosition();
    const int index = ItemsCount();
    Take(*ring);

    // The first ring of a move is given just its goal, while later ones also get the top of the
    // column they leave and their place in the queue.
    if (queueIndex == 0) {
        ring->AnimateMoveTo(ItemPositionForIndex(index), TopPosition(), ItemRotationTimesForIndex(0));
    } else {
        ring->AnimateMoveFromTo(fromTop, TopPosition(), ItemPositionForIndex(index),
                                ItemRotationTimesForIndex(queueIndex), ItemRotationTimesForIndex(index), queueIndex);
    }
}

void ColumnViewBase::Take(ItemViewBase& item) {
    item.SetParent(*this, parts.elementsRoot);
    itemViews.push_back(&item);
}

void ColumnViewBase::PlayColumnConfettiEffect(int colorId) {
    parts.columnConfettiEffect.SetColor(settings->EffectColor(colorId));
    // Set at each play, since UpdateStick can change the capacity.
    parts.columnConfettiEffect.GetTransform().SetPosition(ItemPositionForIndex(maxItemsCount));
    parts.columnConfettiEffect.Play();
}

void ColumnViewBase::StopColumnConfettiEffect() {
    parts.columnConfettiEffect.Stop();
}

void ColumnViewBase::PlayColumnStarsEffect() {
    parts.columnStarsEffect.GetTransform().SetPosition(ItemPositionForIndex(maxItemsCount));
    parts.columnStarsEffect.PlayEffect();
}

void ColumnViewBase::StopColumnStarsEffect() {
    parts.columnStarsEffect.StopEffect();
}

void ColumnViewBase::SetSolved(bool solved, bool animated) {
    parts.stick.SetClosedCap(solved, animated);
}

void ColumnViewBase::UpdateItemsMaterials() {
    for (ItemViewBase* item : itemViews) {
        item->UpdateView();
    }
}

void ColumnViewBase::UpdateStickMaterial() {
    parts.stick.SetMaterial(stickSettings->MainMaterial());
}

void ColumnViewBase::DestroySelf() {
    Object().Destroy();
}

glm::vec3 ColumnViewBase::ItemPositionForIndex(int index) const {
    return GetTransform().Position() + Engine::UP * ItemPositionYForIndex(index);
}

glm::vec3 ColumnViewBase::TopPosition() const {
    return GetTransform().Position() + Engine::UP * settings->TopHeight(maxItemsCount);
}

int ColumnViewBase::ItemRotationTimesForIndex(int index) const {
    // At least one turn. For a capacity of 4, index 0 gives 4 and index 3 gives 1, while index 4,
    // which SelectItem passes for a full column, is raised from 0 to 1.
    return std::max(maxItemsCount - index, 1);
}

float ColumnViewBase::ItemPositionYForIndex(int index) const {
    return settings->SlotHeight(index);
}

bool ColumnViewBase::IsSettled() const {
    return isTouchable && !presenter->IsWaiting() && !parts.stick.IsAnimating() &&
           std::ranges::none_of(itemViews, &ItemViewBase::IsMoving);
}

} // namespace Tolva::Gameplay
