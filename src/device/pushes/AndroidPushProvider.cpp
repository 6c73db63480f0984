/*
 * Connects the push interface to the Android notification SDK and keeps track of whether the
 * player allows notifications. Configure takes over a permission that already exists, while
 * TryRequestPermission starts a task that asks for it and waits for the answer. Both ways register
 * the channel that SchedulePush later sends to. The cached status decides whether a new request
 * may start.
 */
#include "device/pushes/AndroidPushProvider.h"

#include "core/logging/DevLog.h"
#include "engine/runtime/IsoTime.h"
#include "engine/runtime/Waits.h"

#include <fmt/format.h>

#include <array>

namespace Tolva::Device {
namespace {

using Sdk::NotificationPermission;

constexpr int DEFAULT_IMPORTANCE = 3;

// Both kinds of refusal become Denied, so callers cannot tell a final refusal from one that may be
// asked again.
ProviderPermissionStatus StatusOf(NotificationPermission permission) {
    switch (permission) {
    case NotificationPermission::Allowed:
        return ProviderPermissionStatus::Allowed;
    case NotificationPermission::Denied:
    case NotificationPermission::DeniedDontAskAgain:
        return ProviderPermissionStatus::Denied;
    case NotificationPermission::RequestPending:
        return ProviderPermissionStatus::RequestPending;
    case NotificationPermission::NotRequested:
        break;
    }
    return ProviderPermissionStatus::NotDetermined;
}

const char* Name(ProviderPermissionStatus status) {
    constexpr std::array NAMES = {"NotDetermined", "Allowed", "Denied", "RequestPending"};
    return NAMES.at(static_cast<std::size_t>(status));
}

} // namespace

AndroidPushProvider::AndroidPushProvider(Sdk::INotificationSdk& notifications, const Engine::Clock& clock,
                                         int sdkVersion)
    : notifications(notifications), clock(clock), sdkVersion(sdkVersion) {}

void AndroidPushProvider::Configure() {
    // Below this level the status stays NotDetermined here, and so the channel waits for
    // TryRequestPermission.
    if (sdkVersion >= START_TRACKING_API_LEVEL) {
        status = StatusOf(notifications.Permission());
    }
    // With the permission already granted no request follows, and without a channel nothing is ever shown.
    if (status == ProviderPermissionStatus::Allowed) {
        RegisterChannel();
    }
}

void AndroidPushProvider::TryRequestPermission() {
    // RequestPending is left out so that a second call during an open request starts nothing.
    // Denied is let through, so a refusal can be followed by another request.
    if (status == ProviderPermissionStatus::NotDetermined || status == ProviderPermissionStatus::Denied) {
        tasks.Start(RequestAuthorization());
    }
}

void AndroidPushProvider::RegisterChannel() {
    notifications.RegisterChannel({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, DEFAULT_IMPORTANCE});
}

Engine::Task<> AndroidPushProvider::RequestAuthorization() {
    // Done before the answer is known, so that a grant needs no further step before pushes can be
    // sent.
    RegisterChannel();
    if (sdkVersion < START_TRACKING_API_LEVEL) {
        status = ProviderPermissionStatus::Allowed;
    } else {
        Core::DevLog::Debug(
            fmt::format("[RequestAuthorization] Before request: {0}", Name(notifications.Permission())));
        // Set before the SDK is called, so that a TryRequestPermission made while listeners run or
        // the player decides is ignored.
        status = ProviderPermissionStatus::RequestPending;
        notifications.RequestPermission();
        permissionShowed.Raise();

        auto answered =
            Engine::WaitWhile([this] { return notifications.Permission() == NotificationPermission::RequestPending; });
        co_await answered;

        Core::DevLog::Info(fmt::format("[RequestAuthorization] Result: {0}", Name(notifications.Permission())));
        // Stored before the event, so a listener that reads Status sees the same value it is
        // given. If the SDK still says NotRequested, this goes back to NotDetermined and a new
        // request is possible.
        status = StatusOf(notifications.Permission());
        permissionStatusChanged.Raise(status);
    }
    Core::DevLog::Info(fmt::format("Push request completed with result {0}", Name(status)));
}

void AndroidPushProvider::SchedulePush(int id, const std::string& title, const std::string& body,
                                       Engine::LocalTime fireTime, const PushIconData& iconData) {
    // Callers work in local time, but the SDK is given UTC. The log line below therefore shows the
    // UTC time too.
    const Sdk::Notification notification{.title = title,
                                         .text = body,
                                         .fireTime = clock.ToUtc(fireTime),
                                         .smallIcon = iconData.androidSmallIcon,
                                         .largeIcon = iconData.androidLargeIcon};
    notifications.Send(id, notification, CHANNEL_ID);
    Core::DevLog::Info(
        fmt::format("Schedule push. Id: {0}, time {1}", id, Engine::FormatIsoTime(notification.fireTime)));
}

void AndroidPushProvider::CancelPush(int id) {
    // An id that is not scheduled is passed over without a log line.
    if (notifications.IsScheduled(id)) {
        notifications.Cancel(id);
        Core::DevLog::Info(fmt::format("Canceled push with id {0}", id));
    }
}

// Also clears notifications that are already on display, which CancelPush does not attempt.
void AndroidPushProvider::CancelAllPushes() {
    notifications.CancelAllScheduled();
    notifications.RemoveAllDisplayed();
    Core::DevLog::Info("Canceled all pushes");
}

} // namespace Tolva::Device
