/*
 * Keeps a column's stick in step with its number of usable slots: tiles from the base up, the tip
 * above them, and the cap one place higher. SetPartCount and OnEnable both lead to UpdateStick,
 * which adds missing tiles, shows and places them, and then starts any animation. Construct must
 * come before either, as the positions are worked out from the settings it stores.
 */
#include "gameplay/board/sticks/StickView.h"

#include "engine/animation/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/board/columns/ColumnSettings.h"

#include <algorithm>

namespace Tolva::Gameplay {
namespace {

/// The tip grows back once the new tile under it has appeared.
constexpr float TIP_DELAY = 0.2f;

} // namespace

void StickView::Construct(const ColumnSettings& columnSettings) {
    settings = &columnSettings;
    SetClosedCap(false, false);
}

void StickView::SetPartCount(int count, bool animated) {
    partCount = count;
    UpdateStick(animated);
}

void StickView::SetClosedCap(bool closed, bool animated) {
    if (parts.stickCap == nullptr) {
        return;
    }
    // The cap is placed only here, so the part count must be set before the cap is closed.
    parts.stickCap->GetTransform().SetLocalPosition(LocalPositionForPart(partCount));
    parts.stickCap->Object().SetActive(closed);
    if (closed && animated) {
        parts.stickCap->Animate();
    }
}

void StickView::SetMaterial(const std::shared_ptr<Engine::Material>& material) {
    if (material == currentMaterial) {
        return;
    }
    currentMaterial = material;
    for (StickTileView* tile : stickPartViews) {
        tile->SetMaterial(material);
    }
    parts.stickTip.SetMaterial(material);
    if (parts.stickCap != nullptr) {
        parts.stickCap->SetMaterial(material);
    }
    parts.stickBaseRenderer.SetMaterial(material);
}

bool StickView::IsAnimating() const {
    return Engine::Tweens::IsTweening(Object()) || parts.stickTip.IsAnimating() ||
           (parts.stickCap != nullptr && parts.stickCap->IsAnimating()) ||
           std::ranges::any_of(stickPartViews, &StickTileView::IsAnimating);
}

void StickView::UpdateStick(bool animated) {
    // Tiles are never removed: when the count falls, the spare ones are hidden below and used
    // again later.
    while (std::ssize(stickPartViews) < TileCount()) {
        StickTileView& tile = parts.buildTile(parts.stickBase.Object());
        // SetMaterial skips a material that is already current, so a tile built later must be
        // given it here.
        tile.SetMaterial(currentMaterial);
        stickPartViews.push_back(&tile);
    }
    for (int index = 0; StickTileView * tile : stickPartViews) {
        tile->Object().SetActive(index < TileCount());
        tile->GetTransform().SetLocalPosition(LocalPositionForPart(index++));
    }
    if (animated) {
        AnimateNewParts();
    }
    // With no parts TileCount is -1, which must not become the next first index. This comes after
    // AnimateNewParts, which needs the old value: going from 3 parts to 5 animates tiles 2 and 3.
    previousTileCount = std::max(TileCount(), 0);

    parts.stickTip.Object().SetActive(partCount > 0);
    parts.stickTip.GetTransform().SetLocalPosition(LocalPositionForPart(TileCount()));
    if (animated && partCount > 0) {
        AnimateTip();
    }
}

void StickView::AnimateNewParts() {
    for (int index = previousTileCount; index < TileCount(); ++index) {
        stickPartViews[static_cast<std::size_t>(index)]->Animate();
    }
}

void StickView::AnimateTip() {
    if (TileCount() == 0) {
        parts.stickTip.Animate();
        return;
    }
    parts.stickTip.Object().SetActive(false);
    Engine::Tweens::DelayedCall(*this, TIP_DELAY, [this] { parts.stickTip.Animate(); });
}

glm::vec3 StickView::LocalPositionForPart(int index) const {
    // With a base height of 1 and an item height of 2, 4 parts put the tiles at 1, 3 and 5, the
    // tip at 7 and the cap at 9.
    return {0, settings->baseHeight + settings->itemHeight * static_cast<float>(index), 0};
}

} // namespace Tolva::Gameplay
