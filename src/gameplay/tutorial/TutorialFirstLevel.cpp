/*
 * Guides the player with two fingers and a message: the left finger shows first, and selecting
 * column 0 swaps it for the right one and brings up the message.
 */
#include "gameplay/tutorial/TutorialFirstLevel.h"

#include "contracts/gameplay/IColumnModel.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Tolva::Gameplay {

void TutorialFirstLevel::OnSelectColumn(const IColumnModel& column) {
    // Selecting any other column points back to column 0.
    Show(column.Index() != 0, column.Index() == 0, true);
}

void TutorialFirstLevel::OnDeselectColumn(const IColumnModel& /*column*/) {
    parts.message.SetActive(false);
}

void TutorialFirstLevel::OnEnable() {
    // The order matters: the left finger goes to column 0, the right to column 1. The board must
    // be set before this is enabled.
    ColumnPin::PinToColumns(std::array{&parts.fingerLeft, &parts.fingerRight}, board.value(), parts.columnOffset);
    Show(true, false, false);
}

void TutorialFirstLevel::OnDisable() {
    Show(false, false, false);
}

void TutorialFirstLevel::Show(bool fingerLeft, bool fingerRight, bool message) const {
    parts.fingerLeft.Object().SetActive(fingerLeft);
    parts.fingerRight.Object().SetActive(fingerRight);
    parts.message.SetActive(message);
}

} // namespace Tolva::Gameplay
