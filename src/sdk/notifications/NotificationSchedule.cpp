/*
 * Converts the schedule to JSON and back, and shields its callers from file trouble. Load builds a
 * complete schedule or falls back to an empty one, and Save logs its failures instead of throwing,
 * which lets a destructor call it. Read and Write must agree on every key, since a key that Read
 * asks for and doesn't find makes the whole file count as damaged.
 */
#include "sdk/notifications/NotificationSchedule.h"

#include "engine/runtime/ErrorLog.h"
#include "engine/runtime/IsoTime.h"
#include "engine/runtime/Json.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <exception>

namespace Tolva::Sdk {
namespace {

using Engine::Json;

// Only settled answers are recognised. Any other text, RequestPending included, becomes
// NotRequested, so the player can be asked again.
NotificationPermission AnswerNamed(const std::string& name) {
    using enum NotificationPermission;
    for (const NotificationPermission answer : {Allowed, Denied, DeniedDontAskAgain}) {
        if (Name(answer) == name) {
            return answer;
        }
    }
    return NotRequested;
}

// Fills a local schedule, so an exception halfway through discards what was read up to then and no
// half-filled schedule gets out.
NotificationSchedule Read(const Json& json) {
    NotificationSchedule schedule;
    schedule.permission = AnswerNamed(json.at("permission"));
    for (const Json& channel : json.at("channels")) {
        const std::string id = channel.at("id");
        // The id is both the map key and a field of the channel. If the file lists an id twice,
        // the later entry wins; the same holds for scheduled notifications.
        schedule.channels[id] = {id, channel.at("name"), channel.at("description"),
                                 Engine::ToInt(channel.at("importance"))};
    }
    for (const Json& entry : json.at("scheduled")) {
        const Notification notification{.title = entry.at("title"),
                                        .text = entry.at("text"),
                                        .fireTime = Engine::ParseIsoTime(entry.at("fire_time").get<std::string>()),
                                        .smallIcon = entry.at("small_icon"),
                                        .largeIcon = entry.at("large_icon")};
        schedule.scheduled[Engine::ToInt(entry.at("id"))] = {notification, entry.at("channel")};
    }
    for (const Json& id : json.at("displayed")) {
        schedule.displayed.insert(Engine::ToInt(id));
    }
    return schedule;
}

Json Write(const NotificationSchedule& schedule) {
    Json channels = Json::array();
    for (const auto& [id, channel] : schedule.channels) {
        channels.push_back({{"id", id},
                            {"name", channel.name},
                            {"description", channel.description},
                            {"importance", channel.importance}});
    }
    Json scheduled = Json::array();
    for (const auto& [id, entry] : schedule.scheduled) {
        scheduled.push_back({{"id", id},
                             {"channel", entry.channelId},
                             {"title", entry.notification.title},
                             {"text", entry.notification.text},
                             {"fire_time", Engine::FormatIsoTime(entry.notification.fireTime)},
                             {"small_icon", entry.notification.smallIcon},
                             {"large_icon", entry.notification.largeIcon}});
    }
    // The permission is stored by name, not by number, so renaming an enumerator makes AnswerNamed
    // read existing files as NotRequested.
    return {{"permission", Name(schedule.permission)},
            {"channels", channels},
            {"scheduled", scheduled},
            {"displayed", schedule.displayed}};
}

} // namespace

NotificationSchedule NotificationSchedule::Load(const std::filesystem::path& file) {
    const auto text = Engine::ReadOwnFile(file);
    try {
        // A missing text is no error: it skips the warning and reaches the empty schedule below,
        // as a damaged file does after its warning.
        if (text) {
            return Read(Engine::ParseJson(*text));
        }
    } catch (const std::exception&) {
        Engine::ErrorLog::Warning(fmt::format("{} is damaged, so no notification is scheduled", file.string()));
    }
    return {};
}

void NotificationSchedule::Save(const std::filesystem::path& file) const {
    try {
        Engine::WriteFileAtomically(file, Engine::ToText(Write(*this)));
    } catch (const std::exception& error) {
        Engine::ErrorLog::Error(fmt::format("cannot save the notification schedule: {}", error.what()));
    }
}

} // namespace Tolva::Sdk
