/*
 * Declares the shared part of a push service: permission state, id handling and the link to the
 * provider. A derived class supplies the list through PendingPushes and its storage through
 * LoadPendingPushes and SavePendingPushes. Configure calls the derived load, so it cannot move
 * into the constructor, where the derived part does not exist yet.
 */
#pragma once

#include "contracts/device/IPushService.h"
#include "device/pushes/IPushProvider.h"

#include <memory>
#include <vector>

namespace Tolva::Engine {
class Clock;
}
namespace Tolva::Sdk {
class INotificationSdk;
}

namespace Tolva::Device {

/// All of a push service but where its pending list is kept.
class PushServiceBase : public IPushService {
public:
    struct PendingPushData {
        int id = 0; ///< The id under which the system knows the notification; never negative.
        PushNotification push;
    };

    bool IsAllowed() const override { return isAllowed; }
    const Engine::Event<>& NotificationPermissionShowed() const override;
    const Engine::Event<bool>& NotificationPermission() const override { return notificationPermission; }

    void Configure() override;
    Engine::Task<> Initialize() override;
    Engine::Task<> TryRequestPermission() override;

    void SchedulePush(const PushNotification& push) override;
    void CancelPush(const PushNotification& push) override;
    void ReschedulePush(const PushNotification& push) override;
    void CancelAllPushes() override;
    std::optional<PushNotification> GetLastRespondedPush() override;

protected:
    PushServiceBase(Sdk::INotificationSdk& notifications, const Engine::Clock& clock, int sdkVersion);

    // Must return the same list on each call, since callers edit it in place through the
    // reference.
    virtual std::vector<PendingPushData>& PendingPushes() = 0;
    const Engine::Clock& GetClock() const { return clock; }

private:
    int NewId();

    const Engine::Clock& clock;
    std::unique_ptr<IPushProvider> provider;
    bool isAllowed = false;
    Engine::Event<bool> notificationPermission;
    // Declared after the provider and the event its handler raises, so it is destroyed before both
    // of them.
    Engine::Subscription statusChanged;
};

} // namespace Tolva::Device
