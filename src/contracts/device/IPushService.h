#pragma once

#include "contracts/device/PushNotification.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"

#include <optional>

namespace Tolva::Device {

/// Keeps the list of pending local notifications. Scheduling and cancelling do nothing until pushes are allowed.
class IPushService {
public:
    virtual ~IPushService() = default;

    /// False until `Initialize` or `TryRequestPermission` has found the permission granted.
    virtual bool IsAllowed() const = 0;
    virtual const Engine::Event<>& NotificationPermissionShowed() const = 0;
    /// The answer to a permission request: whether it was granted.
    virtual const Engine::Event<bool>& NotificationPermission() const = 0;

    /// Called once, at start-up, before anything else.
    virtual void Configure() = 0;
    /// Asks for the permission unless the player has already answered.
    virtual Engine::Task<> Initialize() = 0;
    virtual Engine::Task<> TryRequestPermission() = 0;

    /// Refused while one of the same kind is pending.
    virtual void SchedulePush(const PushNotification& push) = 0;
    virtual void CancelPush(const PushNotification& push) = 0;
    virtual void ReschedulePush(const PushNotification& push) = 0;
    virtual void CancelAllPushes() = 0;
    /// Takes from the pending list the notification through which the app was last opened.
    virtual std::optional<PushNotification> GetLastRespondedPush() = 0;

    /// The list is read and stored by these two alone.
    virtual void LoadPendingPushes() = 0;
    virtual void SavePendingPushes() = 0;
};

} // namespace Tolva::Device
