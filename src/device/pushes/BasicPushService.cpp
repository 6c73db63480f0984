/*
 * Turns the list of pending pushes into JSON text in the preferences and back. Write and Read are
 * a mirrored pair, so a key changed in one must change in the other, or stored lists stop loading.
 * Only loading and saving happen here; the base class edits the same list through PendingPushes,
 * and its edits reach the preferences at the next SavePendingPushes.
 */
#include "device/pushes/BasicPushService.h"

#include "core/logging/DevLog.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/IsoTime.h"
#include "engine/runtime/Json.h"

#include <stdexcept>

namespace Tolva::Device {
namespace {

using Engine::Json;
using PendingPushData = PushServiceBase::PendingPushData;

// A missing key and an explicit null both give an empty string, while a value of another type
// still throws.
std::string TextOrEmpty(const Json& json, const char* name) {
    return json.contains(name) && !json[name].is_null() ? json[name].get<std::string>() : std::string();
}

PendingPushData Read(const Json& json, const Engine::Clock& clock) {
    const int id = Engine::ToInt(json.at("Id"));
    // Negative ids are refused because IPushProvider::NO_PUSH is -1: an entry with that id would
    // be found as the opened push when none was opened.
    if (id < 0) {
        throw std::runtime_error("a pending push has a negative id");
    }
    const Json& push = json.at("Push");
    const Json& icons = push.at("IconData");
    return {id,
            {.id = Engine::ToInt(push.at("Id")),
             .title = TextOrEmpty(push, "Title"),
             .body = TextOrEmpty(push, "Body"),
             .fireTime = clock.ToLocal(Engine::ParseIsoTime(TextOrEmpty(push, "FireTime"))),
             .iconData = {TextOrEmpty(icons, "AndroidLargeIcon"), TextOrEmpty(icons, "AndroidSmallIcon"),
                          TextOrEmpty(icons, "IosBigPictureFileName")}}};
}

Json Write(const PendingPushData& pending, const Engine::Clock& clock) {
    const PushNotification& push = pending.push;
    // The fire time is converted to UTC for storing, and Read takes it back to local time with the
    // clock in use at loading.
    const Engine::UtcTime fireTime = clock.ToUtc(push.fireTime);
    const Json icons = {{"AndroidLargeIcon", push.iconData.androidLargeIcon},
                        {"AndroidSmallIcon", push.iconData.androidSmallIcon},
                        {"IosBigPictureFileName", push.iconData.iosBigPictureFileName}};
    return {{"Id", pending.id},
            {"Push",
             {{"Id", push.id},
              {"Title", push.title},
              {"Body", push.body},
              {"FireTime", Engine::FormatIsoTime(fireTime, push.fireTime)},
              {"IconData", icons}}}};
}

} // namespace

BasicPushService::BasicPushService(Core::IPreferences& preferences, Sdk::INotificationSdk& notifications,
                                   const Engine::Clock& clock, int sdkVersion)
    : PushServiceBase(notifications, clock, sdkVersion), preferences(preferences) {}

void BasicPushService::LoadPendingPushes() {
    pendingPushes.clear();
    const std::string text = preferences.PendingPushesJson();
    if (text.empty()) {
        return;
    }
    // One bad entry discards the whole list: if the third of four throws, the two already read are
    // cleared as well, so callers never see a partial list.
    try {
        for (const Json& entry : Engine::ParseJson(text).get<Json::array_t>()) {
            pendingPushes.push_back(Read(entry, GetClock()));
        }
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
        pendingPushes.clear();
    }
}

void BasicPushService::SavePendingPushes() {
    Json list = Json::array();
    for (const PendingPushData& pending : pendingPushes) {
        list.push_back(Write(pending, GetClock()));
    }
    preferences.SetPendingPushesJson(Engine::ToText(list));
}

} // namespace Tolva::Device
