/*
 * Passes the application's pause and quit events on to the level savers.
 */
#include "gameplay/levels/saving/ApplicationLevelStateSaver.h"

#include "engine/runtime/Lifecycle.h"
#include "gameplay/levels/saving/ILevelStateSaver.h"

#include <utility>

namespace Tolva::Gameplay {

ApplicationLevelStateSaver::ApplicationLevelStateSaver(const Engine::Lifecycle& lifecycle,
                                                       std::vector<ILevelStateSaver*> levelStateSavers)
    : levelStateSavers(std::move(levelStateSavers)) {
    // The handlers capture this, so the saver must not move while subscribed. Resuming raises the
    // same event with false, and saves nothing.
    subscriptions += lifecycle.PauseChanged().Subscribe([this](bool isPaused) {
        if (isPaused) {
            SaveAll();
        }
    });
    subscriptions += lifecycle.Quitting().Subscribe([this] { SaveAll(); });
}

void ApplicationLevelStateSaver::SaveAll() const {
    // The pointers are not owned; each must be non-null and outlive this object.
    for (ILevelStateSaver* saver : levelStateSavers) {
        saver->SaveLevelState();
    }
}

} // namespace Tolva::Gameplay
