/*
 * Grants the permission inside the request call itself and writes log lines in place of scheduling
 * and cancelling.
 */
#include "device/pushes/EditorPushProvider.h"

#include "core/logging/DevLog.h"

#include <fmt/format.h>

namespace Tolva::Device {

void EditorPushProvider::TryRequestPermission() {
    permissionShowed.Raise();
    // Set before the event is raised, so a handler that reads Status already sees Allowed.
    // RequestPending never occurs here, so a wait on it ends at once.
    status = ProviderPermissionStatus::Allowed;
    permissionStatusChanged.Raise(status);
}

void EditorPushProvider::SchedulePush(int id, const std::string& title, const std::string&, Engine::LocalTime,
                                      const PushIconData&) {
    Core::DevLog::Info(fmt::format("Scheduled push: title:{0}, id:{1}", title, id));
}

void EditorPushProvider::CancelPush(int id) {
    Core::DevLog::Info(fmt::format("Canceled push id: {0}", id));
}

void EditorPushProvider::CancelAllPushes() {
    Core::DevLog::Info("Canceled all scheduled pushes");
}

} // namespace Tolva::Device
