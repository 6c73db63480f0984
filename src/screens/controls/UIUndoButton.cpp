/*
 * Keeps the undo button's count, layout and badge in step with the undo service, which `Construct`
 * must supply before the component is enabled.
 */
#include "screens/controls/UIUndoButton.h"

#include "contracts/gameplay/IUndoService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "screens/controls/UIIconButton.h"

#include <string>

namespace Tolva::Screens {

void UIUndoButton::OnEnable() {
    undoStateChanged = undoService->UndoStateChanged().Subscribe([this] { UpdateView(); });
    // Catches up with changes made while there was no subscription.
    UpdateView();
}

void UIUndoButton::UpdateView() const {
    const int count = undoService->UndoLeft();
    // Two digits need more room: at 9 the text sits at 30, at 10 it moves to 10 and the icon goes
    // further left.
    const bool isLong = count > 9;
    parts.undoCountText.SetText(std::to_string(count));
    parts.undoTextTransform.SetAnchoredPosition({isLong ? 10 : 30, 0});
    parts.undoIconTransform.SetAnchoredPosition({isLong ? -36.0f : -17.5f, -3});

    if (undoService->IsUndoAvailable()) {
        parts.button.HideBadge();
    } else {
        parts.button.SetBadge(undoService->UndoCountForAd());
    }
}

} // namespace Tolva::Screens
