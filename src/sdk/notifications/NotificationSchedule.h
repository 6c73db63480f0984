#pragma once

#include "sdk/notifications/INotificationSdk.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace Tolva::Sdk {

/// What the local notification service remembers from one launch to the next.
struct NotificationSchedule {
    struct Entry {
        Notification notification;
        std::string channelId;
    };

    /// A missing or damaged file gives an empty schedule.
    static NotificationSchedule Load(const std::filesystem::path& file);
    /// A failure goes to the error log.
    void Save(const std::filesystem::path& file) const;

    NotificationPermission permission = NotificationPermission::NotRequested;
    std::map<std::string, NotificationChannel> channels;
    std::map<int, Entry> scheduled;
    std::set<int> displayed;
};

} // namespace Tolva::Sdk
