/*
 * Checks which notifications the game schedules when the player leaves, which it shows, and how an
 * opening is reported. The tests leave through the driver or by a lost focus, move the machine's
 * clock, and then read three traces: the pending list in the preferences, the machine's shown
 * notifications and the analytics log. Kinds 1 to 5 stand for day zero, one, three, seven and
 * fourteen, and the helpers return them in that order.
 */
#include "app/installers/GameInstaller.h"
#include "engine/storage/Files.h"
#include "game/GameTest.h"
#include "support/Process.h"

#include <map>

namespace Tolva::Tests {
namespace {

using Engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr double HOUR = 3600.0;
constexpr const char* ASKS_FOR_PERMISSION = R"({"native": {"sdk_version": 33}})";

class Notifications : public GameTest {
protected:
    void Start(std::string_view settings = "{}") {
        Launch(settings);
        game->Dismiss();
    }

    // The remote configuration is a file in the test's directory, written before the launch that
    // reads it through a file URL.
    void StartWithTemplates(const Json& templates, const char* locale) {
        const auto file = directory.Path() / "remote.json";
        Engine::WriteFileAtomically(file, Engine::ToText({{"Notification_Config", templates}}));
        Start(Engine::ToText(
            {{"remote_config", {{"url", "file://" + file.string()}}}, {"device", {{"locale", locale}}}}));
    }

    void Relaunch() {
        game->Launch();
        game->Dismiss();
    }

    /// The stored pending list, by the notifications' kinds.
    std::map<int, Json> Pending() {
        std::map<int, Json> byKind;
        const std::string text = game->Project().preferences.PendingPushesJson();
        // An empty preference means that nothing is pending and is not parsed. The key is the kind
        // inside Push; the outer Id, which a launch hands over, is a separate one.
        for (const Json& pending : text.empty() ? Json::array() : Engine::ParseJson(text)) {
            byKind[pending["Push"]["Id"]] = pending;
        }
        return byKind;
    }

    std::vector<int> KindsScheduledByLeaving(double seconds = 60.0) {
        game->Background(seconds);
        std::vector<int> kinds;
        for (const auto& [kind, pending] : Pending()) {
            kinds.push_back(kind);
        }
        return kinds;
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& [title, body] : game->machine.system.notifications) {
            shown.push_back(std::string(title).append(": ").append(body));
        }
        return shown;
    }

    /// The analytics events about notifications, each with its reason if it has one.
    std::vector<std::string> Reported() {
        std::vector<std::string> events;
        for (Json& line : ReadLines("analytics.jsonl")) {
            const std::string name = line["name"];
            if (name == "push_open") {
                events.push_back(line["params"]["reason"]);
            } else if (name.starts_with("notification_permission_")) {
                // Keeps what follows the last underscore, so notification_permission_show becomes
                // show.
                events.push_back(name.substr(name.rfind('_') + 1));
            }
        }
        return events;
    }

    void AwaitPermissionDialog() {
        game->WaitUntil([&] { return game->Host().world.PersistentRoot().FindChild("NotificationPermission"); },
                        "the permission dialog");
        game->Wait(0.1);
    }
};

TEST_F(Notifications, CallThePlayerBackAcrossARestart) {
    Start();
    EXPECT_THAT(KindsScheduledByLeaving(31 * HOUR), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Shown(), ElementsAre("Time for a little break?: Level 1 is ready when you are.",
                                     "Your rings are waiting: Wind down with level 1."));

    // Nothing is left to fire at a player who has come back.
    game->machine.time.Advance(400 * HOUR);
    // The clock alone has moved 400 hours; this wait runs the frames in which a leftover
    // notification would show.
    game->Wait(1.1);
    EXPECT_EQ(Shown().size(), 2U);

    game->Quit();
    const Json schedule = Engine::ParseJson(Engine::ReadFile(directory.Path() / "notifications.json"))["scheduled"];
    ASSERT_EQ(schedule.size(), 4U);
    const auto dayThree =
        std::ranges::find_if(schedule, [](const Json& n) { return n["title"] == "A fresh look helps"; });
    // Makes the next launch the one that opens the day-three notification.
    game->options.notificationId = dayThree->at("id");
    game->machine.time.Advance(80 * HOUR);
    game->Launch();
    // The player looks at another window during start-up: the opening is still reported once.
    game->Host().lifecycle.SetFocus(false);
    game->Dismiss();
    game->Host().lifecycle.SetFocus(true);
    EXPECT_THAT(KindsScheduledByLeaving(), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(Reported(), ElementsAre("not_active_3_days"));
    EXPECT_EQ(Shown().size(), 2U);
}

TEST_F(Notifications, ReportAnOpeningThatALaterLaunchHandsOverAsOneAtStartUp) {
    Start();
    // Losing focus fills the pending list, from which the test takes the id of kind 4.
    game->Host().lifecycle.SetFocus(false);
    const int daySeven = Pending().at(4)["Id"];

    // As the desktop does it, while the game runs: by launching it again.
    const std::string settings = directory.Path() / "settings.json";
    Engine::WriteFileAtomically(settings, "{}");
    const std::vector<std::string> arguments{"--data-dir", directory.Path(), "--settings",
                                             settings,     "--notification", std::to_string(daySeven)};
    EXPECT_EQ(Process(Process::Built("tolva"), arguments).Finish().status, 0);
    // The second process has handed over the id and ended; the running game takes it up in its
    // next frame.
    game->RunFrame();
    game->Host().lifecycle.SetFocus(true);

    EXPECT_THAT(Reported(), ElementsAre("not_active_7_days"));
    EXPECT_THAT(ReadLines("notifications.jsonl"), Contains(Json{{"event", "opened"}, {"id", daySeven}}));
}

TEST_F(Notifications, OfferDayZeroAgainOnlyAfterATripThatAnAdCaused) {
    Start();
    Ads::IMonetizationAreaHandling& ads = game->Project().adsController.MonetizationAreaHandling();
    // Day zero is otherwise offered on the first leaving alone. The trip made inside the ad's area
    // does not use it up, so the second leaving still has it and the third does not.
    ads.EnterArea();
    EXPECT_THAT(KindsScheduledByLeaving(), Contains(1));
    ads.LeaveArea();
    EXPECT_THAT(KindsScheduledByLeaving(), Contains(1));
    EXPECT_THAT(KindsScheduledByLeaving(), Not(Contains(1)));
}

TEST_F(Notifications, FollowTheRemoteTemplatesAndSkipTheUnusable) {
    // Under de-DE, day zero has Spanish alone and day seven no title, so both are skipped, and day
    // three is not configured. Day one takes the German title and falls back to the English body.
    StartWithTemplates(Engine::ParseJson(R"({
        "day_zero": {"time_interval_minutes": 1, "title": {"es": "Hola"}, "body": {"es": "Hola"}},
        "day_one": {"start_counting_from_next_day": true, "time_interval_minutes": 600.5,
                    "title": {"en": "Hi", "de": "Hallo"}, "body": {"en": "<current_level> and <current_level>"}},
        "day_seven": {"time_interval_minutes": 5, "title": null, "body": {"en": "No title"}},
        "day_fourteen": {"time_interval_minutes": 5, "title": {"en": "Last"}, "body": {"en": "Last"}}
    })"),
                       "de-DE");
    // Index 41 is level 42, which replaces both placeholders.
    game->Game().levelsController.LoadLevelWithIndex(41);
    game->machine.time.SetUtcOffset(std::chrono::hours(-13));

    EXPECT_THAT(KindsScheduledByLeaving(), ElementsAre(2, 5));
    const Json dayOne = Pending().at(2)["Push"];
    EXPECT_EQ(dayOne["Title"], "Hallo");
    EXPECT_EQ(dayOne["Body"], "42 and 42");
    // 600.5 minutes after the next local midnight is 10:00:30, at the offset of 13 hours behind
    // UTC.
    EXPECT_EQ(dayOne["FireTime"], "2026-06-01T10:00:30-13:00");
}

TEST_F(Notifications, AreLeftAloneWhileThePlayerTypesUnlessTheGameQuits) {
    Start();
    game->Host().input.SetKeyboardVisible(true);
    EXPECT_THAT(KindsScheduledByLeaving(), IsEmpty());

    // Launching again ends the running session, and that quit schedules all five although the
    // keyboard is up.
    game->Launch();
    EXPECT_EQ(Pending().size(), 5U);
}

TEST_F(Notifications, ShowOneTestPushAMinuteLater) {
    Start();
    game->Game().pushScheduler.ScheduleTestPush();
    game->Game().pushScheduler.ScheduleTestPush();
    // 58 + 1 = 59 seconds are too few; another 2.1 make 61.1, and the second request has added no
    // second push.
    game->machine.time.Advance(58);
    game->Wait(1);
    EXPECT_THAT(Shown(), IsEmpty());
    game->Wait(2.1);
    EXPECT_THAT(Shown(), ElementsAre("TEST: TEST"));
}

TEST_F(Notifications, AskOnceMoreInTheFifthSessionThatWinsALevel) {
    Launch(ASKS_FOR_PERMISSION);
    AwaitPermissionDialog();
    game->Tap("decline");
    game->Wait(0.1);
    EXPECT_THAT(Reported(), ElementsAre("show", "decline"));
    EXPECT_THAT(KindsScheduledByLeaving(), IsEmpty());

    const auto win = [&] {
        game->Game().levelsController.CompleteLevel();
        game->Game().levelsController.LoadLevel();
    };
    // Of these five sessions four win a level: two wins in one session count once, and the session
    // without a win not at all. The win after the loop makes the fifth.
    for (const int wins : {2, 1, 0, 1, 1}) {
        for (int i = 0; i < wins; ++i) {
            win();
        }
        Relaunch();
    }
    EXPECT_EQ(Reported().size(), 2U);

    win();
    AwaitPermissionDialog();
    game->Tap("allow");
    game->Wait(0.1);
    EXPECT_THAT(KindsScheduledByLeaving(), ElementsAre(2, 3, 4, 5));
    Relaunch();
    // After the acceptance a further launch asks no more.
    EXPECT_THAT(Reported(), ElementsAre("show", "decline", "show", "accept"));
}

} // namespace
} // namespace Tolva::Tests
