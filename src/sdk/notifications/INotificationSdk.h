#pragma once

#include "engine/runtime/TimeSource.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Sdk {

enum class NotificationPermission { NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending };

std::string_view Name(NotificationPermission permission);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;

    bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
    std::string title;
    std::string text;
    Engine::UtcTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

/// The system's local notifications. What is scheduled outlives the launch.
class INotificationSdk {
public:
    virtual ~INotificationSdk() = default;

    /// A notification on a channel that was never registered is never shown.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    virtual NotificationPermission Permission() const = 0;
    /// Asks the player, unless the answer is settled. `Permission` is RequestPending until there is one.
    virtual void RequestPermission() = 0;

    /// Replaces a notification with the same id.
    virtual void Send(int id, const Notification& notification, std::string_view channelId) = 0;
    virtual bool IsScheduled(int id) const = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void RemoveAllDisplayed() = 0;

    /// The notification through which the app was last opened.
    virtual std::optional<int> LastOpenedId() const = 0;
};

} // namespace Tolva::Sdk
