#pragma once

#include "contracts/device/PushNotification.h"
#include "engine/runtime/Event.h"

#include <string>

namespace Tolva::Device {

enum class ProviderPermissionStatus { NotDetermined = 0, Allowed = 1, Denied = 2, RequestPending = 3 };

/// One platform's way to the notification permission and to its schedule. The ids here are the system's, not PushTypes.
class IPushProvider {
public:
    static constexpr int NO_PUSH = -1;

    virtual ~IPushProvider() = default;

    virtual ProviderPermissionStatus Status() const = 0;
    virtual const Engine::Event<>& NotificationPermissionShowed() const = 0;
    virtual const Engine::Event<ProviderPermissionStatus>& NotificationPermissionStatusChanged() const = 0;

    virtual void Configure() = 0;
    /// `Status` is RequestPending until the player has answered.
    virtual void TryRequestPermission() = 0;

    virtual void SchedulePush(int id, const std::string& title, const std::string& body, Engine::LocalTime fireTime,
                              const PushIconData& iconData) = 0;
    virtual void CancelPush(int id) = 0;
    virtual void CancelAllPushes() = 0;
    /// The id of the notification through which the app was last opened, or NO_PUSH.
    virtual int GetLastRespondedPush() = 0;
};

} // namespace Tolva::Device
