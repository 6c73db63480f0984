/*
 * Fills the two help-desk accounts and the ticket field ids from one settings section, telling the
 * accounts apart by a key prefix.
 */
#include "device/support/SupportSettings.h"

#include "engine/platform/SettingsSection.h"

namespace Tolva::Device {
namespace {

// The prefix goes in front of each key, so "ios_" reads ios_url, ios_app_id and ios_client_id.
void ReadAccount(Engine::SettingsSection& section, const std::string& prefix, Sdk::HelpDeskAccount& account) {
    section.Read(prefix + "url", account.url);
    section.Read(prefix + "app_id", account.appId);
    section.Read(prefix + "client_id", account.clientId);
}

} // namespace

// Until this runs, each id holds the constant that the struct gives it.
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
    ReadAccount(section, "", androidAccount);
    ReadAccount(section, "ios_", iosAccount);
    section.Read("fields", fields);
}

} // namespace Tolva::Device
