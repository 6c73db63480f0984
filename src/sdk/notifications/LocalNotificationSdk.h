#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "sdk/JsonLinesFile.h"
#include "sdk/ServiceFaults.h"
#include "sdk/notifications/INotificationSdk.h"
#include "sdk/notifications/NotificationSchedule.h"

#include <filesystem>
#include <optional>

namespace Tolva::Engine {
class ISystem;
class World;
} // namespace Tolva::Engine

namespace Tolva::Sdk {

/// Keeps its schedule in notifications.json, and shows what falls due as a desktop notification. That takes a running
/// game, minimised or not: what fell due between two launches is dropped. notifications.jsonl notes what happened.
/// Its faults delay the permission dialog, or drop every notification that it is sent.
class LocalNotificationSdk final : public INotificationSdk {
public:
    LocalNotificationSdk(Engine::World& world, Engine::ISystem& system, const std::filesystem::path& dataDirectory,
                         const ServiceFaults& faults);
    ~LocalNotificationSdk() override;

    /// Says that the player has come to the app by that notification.
    void OpenFrom(int id);

    void RegisterChannel(const NotificationChannel& channel) override;
    NotificationPermission Permission() const override;
    /// The second refusal is final.
    void RequestPermission() override;
    void Send(int id, const Notification& notification, std::string_view channelId) override;
    bool IsScheduled(int id) const override { return schedule.scheduled.contains(id); }
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void RemoveAllDisplayed() override;
    std::optional<int> LastOpenedId() const override { return lastOpenedId; }

private:
    Engine::Task<> AskPlayer();
    void ShowWhatIsDue();
    void SaveChanges();
    bool IsRefused() const;

    Engine::World& world;
    Engine::ISystem& system;
    ServiceFaults faults;
    std::filesystem::path scheduleFile;
    NotificationSchedule schedule;
    bool hasChanges = false; // A whole set changes at once, so saving waits for the next heartbeat.
    bool isAsking = false;
    std::optional<int> lastOpenedId;
    JsonLinesFile journal;
    Engine::Subscription heartbeat;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Sdk
