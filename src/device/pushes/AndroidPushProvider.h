/*
 * Declares the Android push provider, which holds the permission status, the events about it and
 * the task that asks for it.
 */
#pragma once

#include "device/pushes/IPushProvider.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Task.h"
#include "sdk/notifications/INotificationSdk.h"

namespace Tolva::Device {

class AndroidPushProvider final : public IPushProvider {
public:
    /// The first SDK level at which notifications need the player's permission.
    static constexpr int START_TRACKING_API_LEVEL = 33;
    // Registration and sending must use the same id. Android ties the player's choices to it, so a
    // new id is a new channel without them.
    static constexpr const char* CHANNEL_ID = "tolva_retention_channel";
    // Android shows this name in the system's notification settings.
    static constexpr const char* CHANNEL_NAME = "tolva_retention";
    static constexpr const char* CHANNEL_DESCRIPTION = "Retention notifications";

    AndroidPushProvider(Sdk::INotificationSdk& notifications, const Engine::Clock& clock, int sdkVersion);

    ProviderPermissionStatus Status() const override { return status; }
    const Engine::Event<>& NotificationPermissionShowed() const override { return permissionShowed; }
    const Engine::Event<ProviderPermissionStatus>& NotificationPermissionStatusChanged() const override {
        return permissionStatusChanged;
    }

    void Configure() override;
    /// Below START_TRACKING_API_LEVEL this allows pushes at once, and raises no event.
    void TryRequestPermission() override;
    void SchedulePush(int id, const std::string& title, const std::string& body, Engine::LocalTime fireTime,
                      const PushIconData& iconData) override;
    void CancelPush(int id) override;
    void CancelAllPushes() override;
    // NO_PUSH when the SDK knows of no opened notification.
    int GetLastRespondedPush() override { return notifications.LastOpenedId().value_or(NO_PUSH); }

private:
    void RegisterChannel();
    Engine::Task<> RequestAuthorization();

    // Neither this nor the clock is owned; both must outlive the provider.
    Sdk::INotificationSdk& notifications;
    const Engine::Clock& clock;
    int sdkVersion;
    // A cached copy, refreshed by Configure and by a request. A change made in the system settings
    // in between does not show here.
    ProviderPermissionStatus status = ProviderPermissionStatus::NotDetermined;
    Engine::Event<> permissionShowed;
    Engine::Event<ProviderPermissionStatus> permissionStatusChanged;
    // Declared last, so it is destroyed first, while the status and events that the request uses
    // still exist.
    Engine::TaskScope tasks;
};

} // namespace Tolva::Device
