/*
 * Checks how pushes are scheduled, stored and shown, on a simulated machine whose time the tests
 * move. A test starts the services with Launch, schedules through the interface it returns, then
 * reads the stored list with Saved or the displayed titles with ShownWithin. A second Launch plays
 * a restart over the same stored data, which is how the tests see what outlives a run. The
 * permission is set by writing a file before Launch.
 */
#include "device/pushes/BasicPushService.h"
#include "engine/storage/Files.h"
#include "sdk/notifications/LocalNotificationSdk.h"
#include "support/EngineTest.h"
#include "support/TestPreferences.h"

#include <set>

namespace Tolva::Tests {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class PushService : public EngineTest {
protected:
    // The push service is built from the two members above it, so the order of declaration
    // matters.
    struct Services {
        Services(Engine::Host& host, int sdkVersion)
            : stored(host), notifications(host.world, host.system, host.application.dataDirectory, {}),
              pushes(stored.preferences, notifications, host.clock, sdkVersion) {}

        TestPreferences stored;
        Sdk::LocalNotificationSdk notifications;
        Device::BasicPushService pushes;
    };

    // The old services refer to the host, so they go before Relaunch, and the new ones take the
    // host as it is afterwards. The returned reference lasts until the next Launch or reset of the
    // services.
    Device::IPushService& Launch(int sdkVersion = 32) {
        services.reset();
        Relaunch();
        Device::IPushService& pushes = services.emplace(*host, sdkVersion).pushes;
        pushes.Configure();
        Await(pushes.Initialize());
        return pushes;
    }

    Device::PushNotification Push(int kind, const char* title, std::chrono::milliseconds delay = 1min) const {
        return {kind, title, "body", host->clock.LocalNow() + delay, {"large", "small", "big"}};
    }

    Engine::Json Saved() {
        services->pushes.SavePendingPushes();
        return Engine::ParseJson(services->stored.preferences.PendingPushesJson());
    }

    // Takes the displayed notifications out of the machine, so a second call reports only those
    // shown since the first.
    std::vector<std::string> ShownWithin(double seconds) {
        machine.Background(*host, seconds);
        std::vector<std::string> titles;
        for (const auto& shown : std::exchange(machine.system.notifications, {})) {
            titles.push_back(shown.title);
        }
        return titles;
    }

    void StorePermission(Sdk::NotificationPermission permission) const {
        Sdk::NotificationSchedule{.permission = permission}.Save(directory.Path() / "notifications.json");
    }

    std::optional<Services> services;
};

// The kind decides what is a duplicate: SchedulePush keeps the first of a kind, ReschedulePush the
// newest, and CancelPush ignores the title. Kinds 1, 2 and 4 remain, hence three ids.
TEST_F(PushService, KeepsOneOfEachKindUnderIdsOfTheirOwn) {
    Device::IPushService& pushes = Launch();
    pushes.SchedulePush(Push(1, "kept", 2min));
    pushes.SchedulePush(Push(1, "refused"));
    pushes.ReschedulePush(Push(2, "replaced"));
    pushes.ReschedulePush(Push(2, "replacement"));
    pushes.SchedulePush(Push(3, "cancelled"));
    pushes.SchedulePush(Push(4, "late", 1h));
    pushes.CancelPush(Push(3, "any title"));

    std::set<int> ids;
    for (const Engine::Json& pending : Saved()) {
        ids.insert(pending["Id"].get<int>());
    }
    EXPECT_EQ(ids.size(), 3U);
    EXPECT_GE(*ids.begin(), 0);
    // Within 300 seconds the pushes due after one and two minutes appear in order of time; the one
    // due after an hour does not.
    EXPECT_THAT(ShownWithin(300), ElementsAre("replacement", "kept"));
    pushes.CancelAllPushes();
    EXPECT_THAT(ShownWithin(7200), IsEmpty());
}

TEST_F(PushService, FindsTheOpenedPushAgainAfterARelaunch) {
    machine.time.SetUtcOffset(2h);
    Launch().SchedulePush(Push(3, "title", 90'500ms));
    const Engine::Json saved = Saved();
    // The local time is 14:00:00 at an offset of two hours, and 90.5 seconds later gives
    // 14:01:30.5+02:00.
    EXPECT_EQ(Engine::ToText(saved[0]["Push"]),
              R"({"Id":3,"Title":"title","Body":"body","FireTime":"2026-06-01T14:01:30.5+02:00","IconData":)"
              R"({"AndroidLargeIcon":"large","AndroidSmallIcon":"small","IosBigPictureFileName":"big"}})");

    Device::IPushService& pushes = Launch();
    EXPECT_EQ(Saved(), saved);
    EXPECT_FALSE(pushes.GetLastRespondedPush());
    services->notifications.OpenFrom(saved[0]["Id"]);
    EXPECT_EQ(pushes.GetLastRespondedPush().value().id, 3);
    // The first read used up the answer, so one opening is not reported twice.
    EXPECT_FALSE(pushes.GetLastRespondedPush());
}

TEST_F(PushService, ShowsWhatOutlivedALaunchButNotWhatWasMissed) {
    Device::IPushService& pushes = Launch();
    pushes.SchedulePush(Push(1, "missed"));
    pushes.SchedulePush(Push(2, "still to come", 1h));
    services.reset();
    // After 600 seconds the push due at 60 has passed, while the one due at 3600 has 3000 left and
    // falls into the window below.
    machine.time.Advance(600);
    Launch();
    EXPECT_THAT(ShownWithin(3600), ElementsAre("still to come"));
}

TEST_F(PushService, ShowsNotificationsWhenThePermissionWasGrantedBeforehand) {
    StorePermission(Sdk::NotificationPermission::Allowed);
    Launch(33).SchedulePush(Push(1, "granted"));
    EXPECT_THAT(ShownWithin(120), ElementsAre("granted"));
}

TEST_F(PushService, SchedulesNothingAfterAFinalRefusal) {
    StorePermission(Sdk::NotificationPermission::DeniedDontAskAgain);
    Device::IPushService& pushes = Launch(33);
    Await(pushes.TryRequestPermission());
    EXPECT_FALSE(pushes.IsAllowed());
    pushes.SchedulePush(Push(1, "refused"));
    pushes.ReschedulePush(Push(2, "refused"));
    EXPECT_TRUE(Saved().empty());
}

TEST_F(PushService, TakesDamagedListsForEmptyOnes) {
    Engine::WriteFileAtomically(directory.Path() / "notifications.json", R"({"permission":"Allowed","channels":[1]})");
    Launch().SchedulePush(Push(1, "good"));
    const std::string good = Engine::ToText(Saved()[0]);
    // One bad entry spoils the whole list, even beside a good one. The first round also shows that
    // loading drops the push already held in memory.
    for (const std::string& damaged : std::vector<std::string>{"{", "null", "7", good, "[" + good + ",null]",
                                                               R"([{"Id":1,"Push":{"Id":2,"IconData":{}}}])"}) {
        services->stored.preferences.SetPendingPushesJson(damaged);
        services->pushes.LoadPendingPushes();
        EXPECT_TRUE(Saved().empty()) << damaged;
    }
}

} // namespace
} // namespace Tolva::Tests
