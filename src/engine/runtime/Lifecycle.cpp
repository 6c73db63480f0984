/*
 * Keeps pause and focus consistent and raises their events only on a real change, and the quit
 * event once.
 */
#include "engine/runtime/Lifecycle.h"

#include <utility>

namespace Tolva::Engine {

void Lifecycle::SetPaused(bool value) {
    if (value) {
        // Never paused with focus: focus goes first here, and SetFocus resumes before giving it
        // back.
        SetFocus(false);
    }
    if (std::exchange(paused, value) != value) {
        pauseChanged.RaiseGuarded(value);
    }
}

void Lifecycle::SetFocus(bool value) {
    if (value) {
        SetPaused(false);
    }
    if (std::exchange(focused, value) != value) {
        focusChanged.RaiseGuarded(value);
    }
}

void Lifecycle::Quit() {
    if (!std::exchange(quitting, true)) {
        quit.RaiseGuarded();
    }
}

void Lifecycle::Fail(std::string reason) {
    // The first reason is kept.
    if (!failure) {
        failure = std::move(reason);
    }
    Quit();
}

} // namespace Tolva::Engine
