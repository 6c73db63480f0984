#include "device/support/SupportSettings.h"

#include "engine/platform/SettingsSection.h"

namespace Tolva::Device {

void TicketFieldIds::Read(Engine::SettingsSection& section) {
    section.Read("version", version);
    section.Read("device", device);
    section.Read("idfa", idfa);
    section.Read("idfv", idfv);
    section.Read("is_user_new", isUserNew);
    section.Read("level_completed", levelCompleted);
    section.Read("adjust_id", adjustId);
}

void SupportSettings::Read(Engine::SettingsSection& section) {
    section.Read("url", account.url);
    section.Read("app_id", account.appId);
    section.Read("client_id", account.clientId);
    section.Read("fields", fields);
}

} // namespace Tolva::Device
