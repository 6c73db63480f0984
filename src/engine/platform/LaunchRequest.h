#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tolva::Engine {

class Lifecycle;

/// What a launch asks of the game: to follow a link, to know that the player came by a notification, or both. A later
/// launch sends it to the game that is already running, as messages over its single-instance socket.
struct LaunchRequest {
    std::string link; ///< Empty when there is none.
    std::optional<int> notificationId;

    /// The messages to send, in order. The first is the link alone, as every version of the game has sent and read it;
    /// any other starts with a NUL, which no link from a command line can hold.
    std::vector<std::string> ToMessages() const;
    /// What one message asks, whether this version sent it or an older or a newer one. A part that it cannot read asks
    /// nothing.
    static LaunchRequest FromMessage(std::string message);

    /// Raises the link and the opening in the running game, as they would have come to a game that was not running.
    void DeliverTo(Lifecycle& lifecycle) const;
};

} // namespace Tolva::Engine
