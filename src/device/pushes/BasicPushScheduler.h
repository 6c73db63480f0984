#pragma once

#include "contracts/device/NotificationsConfig.h"
#include "device/pushes/PushSchedulerBase.h"

#include <optional>

namespace Tolva::Ads {
class IAdsController;
}
namespace Tolva::Analytics {
class IAnalyticsTracker;
}
namespace Tolva::Core {
class IPreferences;
}
namespace Tolva::Engine {
class Localization;
}
namespace Tolva::Gameplay {
class ILevelsController;
}
namespace Tolva::RemoteConfig {
class IRemoteConfigService;
}

namespace Tolva::Device {

/// Calls the player back after 1, 3, 7 and 14 days, and once on the day of the install, with texts and times from the
/// remote configuration. A player who refused the permission is asked once more, in the fifth session that wins a
/// level.
class BasicPushScheduler final : public PushSchedulerBase {
public:
    void Construct(Core::IPreferences& preferences, Gameplay::ILevelsController& levelsController,
                   const RemoteConfig::IRemoteConfigService& remoteConfig, Ads::IAdsController& adsController,
                   Analytics::IAnalyticsTracker& analyticsTracker, IPushService& pushService,
                   const Engine::Localization& localization);

    /// Waits for the first level. Runs by itself when the component starts.
    Engine::Task<> Initialize() override;
    bool ScheduleDayZeroAllowed() const { return scheduleDayZeroAllowed; }

    /// For testers: a day-one notification, one minute from now.
    void ScheduleTestPush();

    /// Nothing for a template that is missing or has no text in a usable language.
    std::optional<PushNotification> GetNotification(PushType type, const std::optional<PushData>& data,
                                                    const PushIconData& iconData) const;

private:
    static constexpr int SESSIONS_BEFORE_SECOND_REQUEST = 5;

    IPushService& PushService() const override { return *pushService; }
    std::optional<std::vector<PushNotification>> GetNotificationsToReschedule() override;
    void OnNotificationPermissionShowed() override;
    void OnNotificationPermission(bool granted) override;
    void OnPushOpened(const PushNotification& push) override;
    void OnForeground() override;
    void OnDestroy() override;

    std::optional<Device::NotificationsConfig> NotificationsConfig() const;
    std::optional<PushNotification> GetNotificationDayZero(const std::optional<PushData>& data);
    void SetScheduleDayZeroAllowed(bool value);
    void OnLevelCompleted();

    Core::IPreferences* preferences = nullptr;
    Gameplay::ILevelsController* levelsController = nullptr;
    const RemoteConfig::IRemoteConfigService* remoteConfig = nullptr;
    Ads::IAdsController* adsController = nullptr;
    Analytics::IAnalyticsTracker* analyticsTracker = nullptr;
    IPushService* pushService = nullptr;
    const Engine::Localization* localization = nullptr;

    const PushIconData iconData1{"large_icon_1", "small_icon_1", "push_icon1_512.png"};
    bool scheduleDayZeroAllowed = false;
    /// The fire time of the day-zero notification, if the last departure scheduled one.
    std::optional<Engine::LocalTime> dayZeroScheduleTime;
    Engine::Subscription levelCompleted;
};

} // namespace Tolva::Device
