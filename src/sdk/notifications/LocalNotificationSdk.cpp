/*
 * Runs local notifications off the runtime's heartbeat: each beat first shows or drops what has
 * fallen due, then writes the schedule if anything changed. Calls that alter the schedule mostly
 * just set a flag for that write, while the player's answer and the destructor save at once. The
 * journal is a separate record that nothing here reads back.
 */
#include "sdk/notifications/LocalNotificationSdk.h"

#include "engine/platform/ISystem.h"
#include "engine/runtime/IsoTime.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/World.h"
#include "sdk/notifications/PermissionDialog.h"

#include <utility>

namespace Tolva::Sdk {

LocalNotificationSdk::LocalNotificationSdk(Engine::World& world, Engine::ISystem& system,
                                           const std::filesystem::path& dataDirectory, const ServiceFaults& faults)
    : world(world), system(system), faults(faults), scheduleFile(dataDirectory / "notifications.json"),
      schedule(NotificationSchedule::Load(scheduleFile)),
      journal(dataDirectory / "notifications.jsonl", world.GetRuntime().Workers()) {
    const Engine::UtcTime now = world.GetRuntime().GetClock().UtcNow();
    // Runs before the heartbeat is subscribed, so an entry from an earlier launch can't be shown
    // late. With a start at 10:00, an entry for 09:59 or for 10:00 goes and one for 10:01 stays.
    const auto wasMissed = [now](const auto& entry) { return entry.second.notification.fireTime <= now; };
    hasChanges = std::erase_if(schedule.scheduled, wasMissed) > 0;
    heartbeat = world.GetRuntime().GetLifecycle().Heartbeat().Subscribe([this] {
        ShowWhatIsDue();
        SaveChanges();
    });
}

LocalNotificationSdk::~LocalNotificationSdk() {
    SaveChanges();
}

void LocalNotificationSdk::OpenFrom(int id) {
    lastOpenedId = id;
    journal.Append({{"event", "opened"}, {"id", id}});
}

void LocalNotificationSdk::RegisterChannel(const NotificationChannel& channel) {
    // The exchange stores the new channel and hands back the old one, so registering the same
    // channel at every launch causes neither a write nor a journal line.
    if (std::exchange(schedule.channels[channel.id], channel) != channel) {
        hasChanges = true;
        journal.Append({{"event", "channel"}, {"id", channel.id}});
    }
}

NotificationPermission LocalNotificationSdk::Permission() const {
    // The pending state lives only in `isAsking`. The stored permission keeps the previous answer
    // meanwhile, and AskPlayer needs that to tell a first refusal from a second.
    return isAsking ? NotificationPermission::RequestPending : schedule.permission;
}

void LocalNotificationSdk::RequestPermission() {
    if (Permission() == NotificationPermission::NotRequested || Permission() == NotificationPermission::Denied) {
        tasks.Start(AskPlayer());
    }
}

Engine::Task<> LocalNotificationSdk::AskPlayer() {
    using enum NotificationPermission;
    isAsking = true;
    co_await faults.WaitForAnswer();
    const bool isAllowed = co_await ShowPermissionDialog(world);
    // Must be worked out before the new answer overwrites the old. A refusal after NotRequested
    // gives Denied; one after Denied gives DeniedDontAskAgain, and from then on RequestPermission
    // starts nothing.
    const NotificationPermission refusal = IsRefused() ? DeniedDontAskAgain : Denied;
    schedule.permission = isAllowed ? Allowed : refusal;
    isAsking = false;
    hasChanges = true;
    SaveChanges();
    journal.Append({{"event", "permission"}, {"answer", Name(schedule.permission)}});
}

void LocalNotificationSdk::Send(int id, const Notification& notification, std::string_view channelId) {
    // A dropped notification leaves any earlier entry with the same id in place.
    if (!faults.fails) {
        schedule.scheduled[id] = {notification, std::string(channelId)};
        hasChanges = true;
    }
    journal.Append({{"event", faults.fails ? "dropped" : "scheduled"},
                    {"id", id},
                    {"title", notification.title},
                    {"text", notification.text},
                    {"fire_time", Engine::FormatIsoTime(notification.fireTime)}});
}

void LocalNotificationSdk::Cancel(int id) {
    if (schedule.scheduled.erase(id) > 0) {
        hasChanges = true;
        journal.Append({{"event", "cancelled"}, {"id", id}});
    }
}

void LocalNotificationSdk::CancelAllScheduled() {
    while (!schedule.scheduled.empty()) {
        // Cancel erases the entry, so the loop ends, and each one gets its own journal line.
        Cancel(schedule.scheduled.begin()->first);
    }
}

// The desktop lets its notifications expire by themselves, so there is only the record of them to clear.
void LocalNotificationSdk::RemoveAllDisplayed() {
    hasChanges = hasChanges || !schedule.displayed.empty();
    schedule.displayed.clear();
    // A window gains the focus far more often than it is opened, and must not find the same notification each time.
    lastOpenedId.reset();
}

void LocalNotificationSdk::ShowWhatIsDue() {
    const Engine::UtcTime now = world.GetRuntime().GetClock().UtcNow();
    // Due ids are gathered first because the second loop removes entries from the map this one
    // walks. The key puts them in order of time: id 7 due at 10:00 is shown before id 3 due at
    // 10:05, even if both are found on the same beat.
    std::multimap<Engine::UtcTime, int> due;
    for (const auto& [id, entry] : schedule.scheduled) {
        if (entry.notification.fireTime <= now) {
            due.emplace(entry.notification.fireTime, id);
        }
    }
    for (const auto& [time, id] : due) {
        const auto [notification, channelId] = schedule.scheduled.extract(id).mapped();
        // Only a refusal holds a notification back; a player who was never asked still gets it.
        // Shown or not, the entry has left the schedule by now.
        const bool isShown = schedule.channels.contains(channelId) && !IsRefused();
        if (isShown) {
            system.ShowNotification(notification.title, notification.text);
            schedule.displayed.insert(id);
        }
        hasChanges = true;
        journal.Append({{"event", isShown ? "shown" : "dropped"}, {"id", id}});
    }
}

void LocalNotificationSdk::SaveChanges() {
    if (std::exchange(hasChanges, false)) {
        schedule.Save(scheduleFile);
    }
}

bool LocalNotificationSdk::IsRefused() const {
    return schedule.permission == NotificationPermission::Denied ||
           schedule.permission == NotificationPermission::DeniedDontAskAgain;
}

} // namespace Tolva::Sdk
