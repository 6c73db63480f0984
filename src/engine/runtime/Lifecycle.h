#pragma once

#include "engine/runtime/Event.h"

#include <optional>
#include <string>

namespace Tolva::Engine {

/// What the system tells the application. The platform layer writes; everyone else takes a const reference.
///
/// Leaving the app loses the focus and then pauses; coming back resumes and then regains the focus. No frames run
/// while it is paused. Neither event is raised for the launch itself.
class Lifecycle {
public:
    bool IsPaused() const { return paused; }
    bool IsQuitting() const { return quitting; }
    bool IsInternetReachable() const { return reachable; }
    /// The link that the application was launched with; empty when there was none.
    const std::string& LaunchLink() const { return launchLink; }
    /// Why the application could not go on, once it has quit for that reason.
    const std::optional<std::string>& Failure() const { return failure; }

    const Event<bool>& PauseChanged() const { return pauseChanged; }
    const Event<bool>& FocusChanged() const { return focusChanged; }
    /// Raised once, while everything is still alive. No frame follows.
    const Event<>& Quitting() const { return quit; }
    const Event<const std::string&>& DeepLinkActivated() const { return deepLinkActivated; }
    /// Raised with the id of a notification by which the player has come back to the running application. One that
    /// the application was launched by is for its start-up to take.
    const Event<int>& NotificationOpened() const { return notificationOpened; }
    /// Raised about once a second, paused or not, for what must happen in the background too.
    const Event<>& Heartbeat() const { return heartbeat; }

    void SetPaused(bool value);
    void SetFocus(bool value);
    void Quit();
    /// Quits because the application cannot go on, as when its assets are damaged. The program then ends with a
    /// failure that gives the reason.
    void Fail(std::string reason);
    void SetInternetReachable(bool value) { reachable = value; }
    void SetLaunchLink(std::string link) { launchLink = std::move(link); }
    void ActivateDeepLink(const std::string& link) { deepLinkActivated.RaiseGuarded(link); }
    void OpenFromNotification(int id) { notificationOpened.RaiseGuarded(id); }
    void Beat() { heartbeat.RaiseGuarded(); }

private:
    bool paused = false;
    bool focused = true;
    bool quitting = false;
    bool reachable = true;
    std::string launchLink;
    std::optional<std::string> failure;
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quit;
    Event<const std::string&> deepLinkActivated;
    Event<int> notificationOpened;
    Event<> heartbeat;
};

} // namespace Tolva::Engine
