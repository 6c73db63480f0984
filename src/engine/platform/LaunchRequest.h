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
    /// What one message asks, whether this version sent it or an older one: an empty message brings the game to the
    /// front and asks nothing more. Nothing for a message that is neither a link nor a part of a request that this
    /// version reads, as a newer game's part or junk.
    static std::optional<LaunchRequest> FromMessage(std::string message);

    /// Raises the link and the opening in the running game, as they would have come to a game that was not running.
    void DeliverTo(Lifecycle& lifecycle) const;

    bool operator==(const LaunchRequest&) const = default;
};

} // namespace Tolva::Engine
