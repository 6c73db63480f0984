/*
 * Keeps the hints over the columns in step with the selection. Selecting a column turns the other
 * columns' hints into ticks or crosses, and a deselect, a move, a refused move, an undo or a level
 * load puts them away again. Construct has to come before the first OnEnable, which reads both the
 * board and the undo service.
 */
#include "gameplay/tutorial/TutorialSecondLevel.h"

#include "contracts/gameplay/ILevelModel.h"
#include "contracts/gameplay/ILevelsController.h"
#include "contracts/gameplay/IUndoService.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/tutorial/UITutorialIconHint.h"

#include <algorithm>

namespace Tolva::Gameplay {

void TutorialSecondLevel::Construct(const BoardLocator& locator, const IUndoService& undo) {
    board.emplace(locator);
    undoService = &undo;
}

void TutorialSecondLevel::OnSelectColumn(const IColumnModel& selected) {
    const auto columns = board->levelsController.CurrentLevel()->Columns();
    // Hints and columns pair up by index and the shorter list sets the bound, so with 4 hints and
    // 5 columns the fifth column gets none.
    for (size_t index = 0; index < std::min(columns.size(), parts.hints.size()); ++index) {
        UITutorialIconHint& hint = *parts.hints[index];
        if (columns[index] == &selected) {
            hint.Hide(false);
        } else {
            hint.SetIsPossibleMove(selected.CanMoveItems(*columns[index]));
            hint.Show();
        }
    }
    // Of a refused move, only the column tells.
    putBack = selected.ColumnDeselected().Subscribe([this] { HideHints(true); });
}

void TutorialSecondLevel::OnEnable() {
    PlaceHints();
    // Without animation, so that the overlay does not open with hints fading out.
    HideHints(false);
    parts.message.SetActive(true);
    subscriptions += board->levelsController.LevelLoaded().Subscribe([this] { HideHints(false); });
    subscriptions += undoService->UndoStateChanged().Subscribe([this] { HideHints(false); });
}

void TutorialSecondLevel::OnDisable() {
    parts.message.SetActive(false);
    subscriptions.Clear();
    // This subscription is held apart from the others, so Clear does not end it, and its handler
    // would go on reaching the hints.
    putBack.Disconnect();
}

void TutorialSecondLevel::PlaceHints() const {
    std::vector<ColumnPin*> pins;
    pins.reserve(parts.hints.size());
    for (const UITutorialIconHint* hint : parts.hints) {
        pins.push_back(&hint->Object().Get<ColumnPin>());
    }
    ColumnPin::PinToColumns(pins, board.value(), parts.columnOffset);
}

void TutorialSecondLevel::HideHints(bool animate) const {
    for (UITutorialIconHint* hint : parts.hints) {
        hint->Hide(animate);
    }
}

} // namespace Tolva::Gameplay
