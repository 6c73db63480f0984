/*
 * Takes the newest step off the stack, then raises it for subscribers to reverse.
 */
#include "gameplay/rules/LevelHistory.h"

namespace Tolva::Gameplay {

void LevelHistory::Undo() {
    if (mementos.empty()) {
        return;
    }
    // A copy, because pop_back destroys the element.
    const LevelMemento last = mementos.back();
    mementos.pop_back();
    restoreAction.Raise(last);
}

} // namespace Tolva::Gameplay
