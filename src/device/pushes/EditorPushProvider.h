/*
 * Holds the permission state and the two events of a push provider that has no system behind it.
 * The status changes only in TryRequestPermission, which also raises both events. No push is kept,
 * so cancelling has nothing to look up.
 */
#pragma once

#include "device/pushes/IPushProvider.h"

namespace Tolva::Device {

/// For runs without a notification service: grants the permission at once, and only logs what it is given.
class EditorPushProvider final : public IPushProvider {
public:
    ProviderPermissionStatus Status() const override { return status; }
    const Engine::Event<>& NotificationPermissionShowed() const override { return permissionShowed; }
    const Engine::Event<ProviderPermissionStatus>& NotificationPermissionStatusChanged() const override {
        return permissionStatusChanged;
    }

    void Configure() override {}
    void TryRequestPermission() override;
    void SchedulePush(int id, const std::string& title, const std::string& body, Engine::LocalTime fireTime,
                      const PushIconData& iconData) override;
    void CancelPush(int id) override;
    void CancelAllPushes() override;
    // No notification can be opened here, so the answer is constant and matches no pending id.
    int GetLastRespondedPush() override { return NO_PUSH; }

private:
    // Kept in memory only, so a new instance starts undecided again.
    ProviderPermissionStatus status = ProviderPermissionStatus::NotDetermined;
    Engine::Event<> permissionShowed;
    Engine::Event<ProviderPermissionStatus> permissionStatusChanged;
};

} // namespace Tolva::Device
