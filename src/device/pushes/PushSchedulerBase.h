#pragma once

#include "contracts/device/IPushService.h"
#include "device/pushes/IPushScheduler.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Tolva::Device {

/// The cycle of retention notifications: the whole set is scheduled when the player leaves, and cancelled when they
/// come back. A derived class says what the set is.
class PushSchedulerBase : public Engine::Component, public IPushScheduler {
public:
    bool IsInitialized() const override { return isInitialized; }
    Engine::Task<> Initialize() override;

protected:
    virtual IPushService& PushService() const = 0;
    virtual void OnApplicationFocus(bool hasFocus);
    virtual std::optional<std::vector<PushNotification>> GetNotificationsToReschedule() = 0;
    virtual void OnNotificationPermissionShowed() = 0;
    virtual void OnNotificationPermission(bool granted) = 0;
    virtual void OnPushOpened(const PushNotification& push) = 0;
    virtual void OnBackground();
    virtual void OnForeground();

    Engine::Task<> TryRequestPermission();
    void RescheduleNotifications();

    // These do nothing until pushes are allowed.
    void SchedulePush(const PushNotification& push);
    void ReschedulePush(const PushNotification& push);
    void CancelPush(const PushNotification& push);

    void Start() override;
    void OnDestroy() override;

private:
    void OnQuitting();

    bool isInitialized = false;
    bool isInBackground = false;
    Engine::Subscriptions lifecycleSubscriptions;
    Engine::Subscription permissionShowed;
    Engine::Subscription permissionAnswered;
};

} // namespace Tolva::Device
