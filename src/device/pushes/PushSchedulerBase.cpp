/*
 * Drives the push service from the app's lifecycle. Start subscribes to focus and quitting and
 * then runs Initialize, which waits for the permission; until that succeeds, focus changes and
 * quitting have no effect. After that, losing the focus schedules the derived class's set and
 * saves it, and gaining it reloads the list, reports an opened push and cancels the rest.
 */
#include "device/pushes/PushSchedulerBase.h"

#include "core/logging/DevLog.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace Tolva::Device {

void PushSchedulerBase::Start() {
    const Engine::Lifecycle& lifecycle = GetWorld().GetRuntime().GetLifecycle();
    lifecycleSubscriptions += lifecycle.FocusChanged().Subscribe([this](bool focus) { OnApplicationFocus(focus); });
    lifecycleSubscriptions += lifecycle.Quitting().Subscribe([this] { OnQuitting(); });
    Tasks().Start(Initialize());
}

void PushSchedulerBase::OnDestroy() {
    // The handlers capture this, so they must be disconnected before the component goes away. An
    // override has to call this one too.
    lifecycleSubscriptions.Clear();
    permissionShowed.Disconnect();
    permissionAnswered.Disconnect();
}

Engine::Task<> PushSchedulerBase::Initialize() {
    IPushService& service = PushService();
    // Both subscriptions come before the wait, because the service can ask for the permission
    // inside Initialize and would otherwise raise these events with nobody listening.
    permissionAnswered =
        service.NotificationPermission().Subscribe([this](bool yes) { OnNotificationPermission(yes); });
    permissionShowed = service.NotificationPermissionShowed().Subscribe([this] { OnNotificationPermissionShowed(); });
    co_await service.Initialize();
    isInitialized = service.IsAllowed();
    if (isInitialized) {
        OnForeground();
    } else {
        Core::DevLog::Info("Pushes not allowed");
    }
}

Engine::Task<> PushSchedulerBase::TryRequestPermission() {
    co_await PushService().TryRequestPermission();
    isInitialized = PushService().IsAllowed();
    if (isInitialized) {
        OnForeground();
    }
}

// Focus changes while the keyboard is visible are ignored in both directions, so they neither
// schedule nor cancel the set.
void PushSchedulerBase::OnApplicationFocus(bool hasFocus) {
    if (!isInitialized || GetWorld().GetInput().IsKeyboardVisible()) {
        return;
    }
    if (hasFocus) {
        OnForeground();
    } else {
        OnBackground();
    }
}

// A phone's app always loses the focus before it ends, but a window can be closed while it has it.
void PushSchedulerBase::OnQuitting() {
    // If the focus loss already ran OnBackground, the set is scheduled and saved, and doing it
    // again is skipped.
    if (!isInBackground) {
        OnBackground();
    }
}

void PushSchedulerBase::OnBackground() {
    if (!isInitialized) {
        return;
    }
    isInBackground = true;
    RescheduleNotifications();
    // Saved after rescheduling, since each push gets a new id there. The next OnForeground needs
    // those ids to recognise the opened push, even in a new process.
    PushService().SavePendingPushes();
}

void PushSchedulerBase::OnForeground() {
    if (!isInitialized) {
        return;
    }
    isInBackground = false;
    PushService().LoadPendingPushes();
    // Before the cancelling, which empties the list that the opened push is looked up in.
    if (const auto responded = PushService().GetLastRespondedPush()) {
        OnPushOpened(*responded);
    } else {
        Core::DevLog::Info("Responded push not found");
    }
    PushService().CancelAllPushes();
}

void PushSchedulerBase::RescheduleNotifications() {
    const auto notifications = GetNotificationsToReschedule();
    // No value is logged as nothing to do, while an empty vector just runs the loop zero times.
    if (!notifications) {
        Core::DevLog::Info("Nothing to reschedule");
        return;
    }
    for (const PushNotification& push : *notifications) {
        PushService().ReschedulePush(push);
    }
}

void PushSchedulerBase::SchedulePush(const PushNotification& push) {
    if (isInitialized) {
        PushService().SchedulePush(push);
    }
}

void PushSchedulerBase::ReschedulePush(const PushNotification& push) {
    if (isInitialized) {
        PushService().ReschedulePush(push);
    }
}

void PushSchedulerBase::CancelPush(const PushNotification& push) {
    if (isInitialized) {
        PushService().CancelPush(push);
    }
}

} // namespace Tolva::Device
