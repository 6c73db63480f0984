/*
 * Opens the support screen and adds the hidden ticket fields in two separate tasks of one scope.
 * The screen task raises the opened event, waits until the screen is no longer active and then
 * raises the closed one. The field task first awaits the device info and then adds the fields in
 * one go. The account is set at construction, before either task can start.
 */
#include "device/support/ZendeskService.h"

#include "contracts/analytics/IAdjustIdConfig.h"
#include "contracts/backend/IDeviceInfo.h"
#include "contracts/core/IPreferences.h"
#include "contracts/gameplay/ILevelsController.h"
#include "device/native/NativeUtilities.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/runtime/Waits.h"

#include <fmt/format.h>

#include <utility>

namespace Tolva::Device {

ZendeskService::ZendeskService(Sdk::IHelpDeskSdk& helpDesk, SupportSettings settings, Sources sources)
    : helpDesk(helpDesk), settings(std::move(settings)), sources(std::move(sources)) {
    // The member has to be named through `this`, because the parameter of the same name has been
    // moved from.
    helpDesk.SetAccount(this->settings.androidAccount);
}

void ZendeskService::OpenSupport() {
    tasks.Start(AddZendeskFields());
    tasks.Start(ShowScreen());
}

Engine::Task<> ZendeskService::ShowScreen() {
    helpDesk.OpenSupport({});
    opened.Raise();
    auto left = Engine::WaitWhile([this] { return helpDesk.IsSupportScreenActive(); });
    co_await left;
    closed.Raise();
}

Engine::Task<> ZendeskService::AddZendeskFields() {
    // The values below are read after this wait, so they describe the moment the device info
    // arrives, not the moment support was opened.
    const auto device = co_await sources.deviceInfo.GetInfo();

    const TicketFieldIds& ids = settings.fields;
    // Version 1.4.0 with build number 57 is sent as "1.4.0 (57)".
    helpDesk.AddInvisibleCustomField(ids.version,
                                     fmt::format("{} ({})", sources.appVersion, sources.native.AppBuildNumber()));
    helpDesk.AddInvisibleCustomField(ids.device, sources.hardware.deviceModel + "/" + sources.hardware.operatingSystem);
    // A missing device record and a record without the id end in the same fallback, so the field
    // is added either way.
    helpDesk.AddInvisibleCustomField(ids.idfa, device ? device->Idfa().value_or("") : "");
    helpDesk.AddInvisibleCustomField(ids.idfv, device ? device->Idfv().value_or("") : "");
    helpDesk.AddInvisibleCustomField(ids.isUserNew,
                                     sources.preferences.IsUpdateFromOldVersion() ? "old_user" : "new_user");
    helpDesk.AddInvisibleCustomField(ids.levelCompleted, std::to_string(sources.levelsController.TotalLevelIndex()));
    AddAdjustIdToZendeskUI();
}

void ZendeskService::AddAdjustIdToZendeskUI() {
    helpDesk.AddInvisibleCustomField(settings.fields.adjustId, sources.adjustIdConfig.CachedAdId());
}

} // namespace Tolva::Device
