/*
 * Chooses the retention pushes to schedule, with their texts and times, and decides when to ask
 * for the notification permission a second time. Construct must come before Initialize, because
 * the rest works through the pointers it stores. Each push is built from the remote config, the
 * localization and the current level, and is left out if a part is missing. The day-zero push has
 * a flag of its own, set at the start and cleared in OnForeground once the push has served its
 * purpose.
 */
#include "device/pushes/BasicPushScheduler.h"

#include "analytics/AnalyticsTrackerExtension.h"
#include "contracts/ads/IAdsController.h"
#include "contracts/core/IPreferences.h"
#include "contracts/gameplay/ILevelsController.h"
#include "contracts/remoteconfig/IRemoteConfigService.h"
#include "contracts/remoteconfig/Keys.h"
#include "core/logging/DevLog.h"
#include "core/utilities/LocalizationUtils.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Waits.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace Tolva::Device {
namespace {

namespace Tracking = Analytics::AnalyticsTrackerExtension;

// For log lines only. The id is an index into the names, so 2 gives "DayOneRetention"; an id
// outside the table, such as 9, is printed as "9".
std::string TypeName(int id) {
    constexpr std::array NAMES = {"Default",           "DayZeroRetention",  "DayOneRetention",
                                  "DayThreeRetention", "DaySevenRetention", "DayFourteenRetention"};
    return id >= 0 && id < std::ssize(NAMES) ? NAMES.at(id) : std::to_string(id);
}

// Replaces each mark: "Level <current_level> waits" at position 12 becomes "Level 12 waits". The
// search resumes where the number was put in, and the loop ends because digits cannot form a new
// mark. A text without the mark comes back unchanged.
std::string WithLevel(std::string text, int position) {
    constexpr std::string_view MARK = "<current_level>";
    for (std::size_t at = text.find(MARK); at != std::string::npos; at = text.find(MARK, at)) {
        text.replace(at, MARK.size(), std::to_string(position));
    }
    return text;
}

// At 15:30 on Monday with an interval of 600 minutes, counting from the next day starts at 00:00
// on Tuesday and gives 10:00 on Tuesday. Without that setting it counts from 15:30 and gives 01:30
// on Tuesday.
Engine::LocalTime FireTime(const PushData& data, Engine::LocalTime now) {
    using namespace std::chrono;
    const Engine::LocalTime start = data.startCountingFromNextDay ? floor<days>(now) + days(1) : now;
    // The interval may be a fraction: 0.5 minutes becomes 30000 milliseconds.
    return start + round<milliseconds>(duration<double, minutes::period>(data.timeIntervalMinutes));
}

} // namespace

void BasicPushScheduler::Construct(Core::IPreferences& preferences, Gameplay::ILevelsController& levelsController,
                                   const RemoteConfig::IRemoteConfigService& remoteConfig,
                                   Ads::IAdsController& adsController, Analytics::IAnalyticsTracker& analyticsTracker,
                                   IPushService& pushService, const Engine::Localization& localization) {
    // Only the addresses are kept, so the services must outlive this scheduler.
    this->preferences = &preferences;
    this->levelsController = &levelsController;
    this->remoteConfig = &remoteConfig;
    this->adsController = &adsController;
    this->analyticsTracker = &analyticsTracker;
    this->pushService = &pushService;
    this->localization = &localization;
}

Engine::Task<> BasicPushScheduler::Initialize() {
    // The push texts can quote the level number, so nothing is prepared before a level exists.
    auto levelLoaded = Engine::WaitUntil([this] { return levelsController->CurrentLevel() != nullptr; });
    co_await levelLoaded;
    // Decided before the base class starts, because GetNotificationsToReschedule reads the flag.
    // Only a session count of 0 allows the day-zero push.
    SetScheduleDayZeroAllowed(preferences->GameSessionCount() == 0);
    co_await PushSchedulerBase::Initialize();
    // Once the stored count has reached the limit there is no subscription, so later sessions do
    // not ask again from here.
    if (!IsInitialized() &&
        preferences->SessionsCountFromFirstPushPermissionRequest() < SESSIONS_BEFORE_SECOND_REQUEST) {
        levelCompleted = levelsController->LevelCompleted().Subscribe([this] { OnLevelCompleted(); });
    }
}

void BasicPushScheduler::OnDestroy() {
    levelCompleted.Disconnect();
    PushSchedulerBase::OnDestroy();
}

void BasicPushScheduler::OnLevelCompleted() {
    // Dropping the subscription first makes a session count once, however many levels are
    // completed in it.
    levelCompleted.Disconnect();
    const int sessions = preferences->SessionsCountFromFirstPushPermissionRequest() + 1;
    preferences->SetSessionsCountFromFirstPushPermissionRequest(sessions);
    // Equality makes the request happen on one session only. If the limit were 3, counts 1 and 2
    // would just be stored and count 3 would ask.
    if (sessions == SESSIONS_BEFORE_SECOND_REQUEST) {
        Tasks().Start(TryRequestPermission());
    }
}

void BasicPushScheduler::SetScheduleDayZeroAllowed(bool value) {
    scheduleDayZeroAllowed = value;
    Core::DevLog::Debug(fmt::format("Schedule DayZero Allowed: {0}", value));
}

std::optional<NotificationsConfig> BasicPushScheduler::NotificationsConfig() const {
    return remoteConfig->GetValue(RemoteConfig::Keys::NotificationConfig);
}

// No value means that there is no config at all; an empty list means that there is one but it
// yields no push.
std::optional<std::vector<PushNotification>> BasicPushScheduler::GetNotificationsToReschedule() {
    const auto config = NotificationsConfig();
    if (!config) {
        return std::nullopt;
    }
    // When day zero is not allowed its builder is not called, so no new due time is remembered for
    // OnForeground.
    const std::array candidates = {
        scheduleDayZeroAllowed ? GetNotificationDayZero(config->pushDayZero) : std::nullopt,
        GetNotification(PushType::DayOneRetention, config->pushDayOne, iconData1),
        GetNotification(PushType::DayThreeRetention, config->pushDayThree, iconData1),
        GetNotification(PushType::DaySevenRetention, config->pushDaySeven, iconData1),
        GetNotification(PushType::DayFourteenRetention, config->pushDayFourteen, iconData1),
    };
    std::vector<PushNotification> notifications;
    for (const auto& candidate : candidates) {
        if (candidate) {
            notifications.push_back(*candidate);
        }
    }
    return notifications;
}

std::optional<PushNotification> BasicPushScheduler::GetNotificationDayZero(const std::optional<PushData>& data) {
    auto notification = GetNotification(PushType::DayZeroRetention, data, iconData1);
    if (notification) {
        // Kept for OnForeground, which compares it with the time of the player's return.
        dayZeroScheduleTime = notification->fireTime;
    }
    return notification;
}

std::optional<PushNotification> BasicPushScheduler::GetNotification(PushType type, const std::optional<PushData>& data,
                                                                    const PushIconData& iconData) const {
    if (!data) {
        return std::nullopt;
    }
    std::optional<std::string> title;
    std::optional<std::string> body;
    // A failed lookup costs this one push and not the whole list. If the title is found and the
    // body throws, the body stays empty and the check below drops the push.
    try {
        title = Core::LocalizationUtils::GetLocalization(*localization, data->localizationTitle);
        body = Core::LocalizationUtils::GetLocalization(*localization, data->localizationBody);
    } catch (const std::out_of_range& error) {
        Core::DevLog::LogException(error);
    }
    if (!title || !body) {
        return std::nullopt;
    }
    // The type doubles as the id, which OnPushOpened casts back to a type. Only the body has the
    // level mark replaced; a mark in the title would be shown as it is.
    return PushNotification{.id = static_cast<int>(type),
                            .title = *title,
                            .body = WithLevel(*body, levelsController->LevelIndex().position),
                            .fireTime = FireTime(*data, GetClock().LocalNow()),
                            .iconData = iconData};
}

void BasicPushScheduler::OnForeground() {
    PushSchedulerBase::OnForeground();
    // Taking the value out also clears it, so each due time is judged once.
    if (const auto due = std::exchange(dayZeroScheduleTime, std::nullopt)) {
        // Either it had its chance or the player came back unasked. A trip that a fullscreen ad caused is neither.
        const Engine::LocalTime now = GetClock().LocalNow();
        // With a push due at 18:00, a return at 19:00 ends day zero. A return at 17:00 ends it
        // too, unless the player is in the ad area, in which case it stays allowed. A return at
        // exactly 18:00 changes nothing.
        if (now > *due || (now < *due && !adsController->MonetizationAreaHandling().IsInArea())) {
            SetScheduleDayZeroAllowed(false);
        }
    }
}

void BasicPushScheduler::OnPushOpened(const PushNotification& push) {
    // A failure in logging or tracking ends in the log, so it does not reach whoever reported the
    // opened push.
    try {
        Core::DevLog::Info(fmt::format("Push opened, type: {0}", TypeName(push.id)));
        Tracking::TrackLocalPushOpen(*analyticsTracker, static_cast<PushType>(push.id),
                                     std::to_string(levelsController->LevelIndex().position));
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
    }
}

void BasicPushScheduler::OnNotificationPermissionShowed() {
    Core::DevLog::Info("NotificationPermission showed");
    Tracking::TrackNotificationPermissionShow(*analyticsTracker);
}

void BasicPushScheduler::OnNotificationPermission(bool granted) {
    Core::DevLog::Info(fmt::format("NotificationPermission status: {0}", granted));
    if (granted) {
        Tracking::TrackNotificationPermissionAccept(*analyticsTracker);
    } else {
        Tracking::TrackNotificationPermissionDecline(*analyticsTracker);
    }
}

// Takes the same path as a real push and fires one minute from now. It carries the day-one id, so
// OnPushOpened tracks it as a day-one push.
void BasicPushScheduler::ScheduleTestPush() {
    const PushData data{.startCountingFromNextDay = false,
                        .timeIntervalMinutes = 1.0f,
                        .localizationTitle = {{"en", "TEST"}},
                        .localizationBody = {{"en", "TEST"}}};
    if (const auto notification = GetNotification(PushType::DayOneRetention, data, iconData1)) {
        SchedulePush(*notification);
    }
}

} // namespace Tolva::Device
