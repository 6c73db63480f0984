#pragma once

#include "engine/runtime/JsonFwd.h"

#include <map>
#include <optional>
#include <string>

namespace Tolva::Device {

/// The template of one notification. Its texts are keyed by language code.
struct PushData {
    bool startCountingFromNextDay = false; ///< Count from tomorrow's 00:00 rather than from now.
    float timeIntervalMinutes = 0.0f;
    std::map<std::string, std::string> localizationTitle;
    std::map<std::string, std::string> localizationBody; ///< "<current_level>" stands for the level's number.
};

/// The remote record "Notification_Config". Any template may be missing.
struct NotificationsConfig {
    std::optional<PushData> pushDayZero;
    std::optional<PushData> pushDayOne;
    std::optional<PushData> pushDayThree;
    std::optional<PushData> pushDaySeven;
    std::optional<PushData> pushDayFourteen;
};

/// Throws for anything but an object, a member of the wrong type, or an interval of over a century.
void from_json(const Engine::Json& json, NotificationsConfig& config);

} // namespace Tolva::Device
