#pragma once

#include "engine/runtime/TimeSource.h"

#include <string>

namespace Tolva::Device {

/// The kind of a notification. At most one of each is pending.
enum class PushType {
    Default = 0,
    DayZeroRetention = 1,
    DayOneRetention = 2,
    DayThreeRetention = 3,
    DaySevenRetention = 4,
    DayFourteenRetention = 5
};

/// Names of picture resources of the app's package.
struct PushIconData {
    std::string androidLargeIcon;
    std::string androidSmallIcon;
    std::string iosBigPictureFileName;
};

/// One local notification.
struct PushNotification {
    int id = 0; ///< A PushType.
    std::string title;
    std::string body;
    Engine::LocalTime fireTime;
    PushIconData iconData;

    /// The same push is one of the same kind, whatever its texts and its time.
    bool operator==(const PushNotification& other) const { return id == other.id; }
};

} // namespace Tolva::Device
