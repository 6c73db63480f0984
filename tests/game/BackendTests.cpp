/*
 * Runs the whole game against a loopback HTTP server and checks what reaches that server and what
 * its answers do to play. A test launches with a JSON config that points the backend or the remote
 * config at an address, dismisses what opens, and waits for the network in real time while game
 * frames go by. The server's answer can be swapped between steps, so a test can serve an empty
 * config, then new values, then a failure, and read the effect from the coins that a solved level
 * pays. The last test points the remote config at a local file and rewrites it between fetches.
 */
#include "app/installers/ProjectInstaller.h"
#include "contracts/remoteconfig/Keys.h"
#include "engine/storage/Files.h"
#include "game/GameTest.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <thread>

namespace Tolva::Tests {
namespace {

using Engine::Json;
using testing::HasSubstr;
using testing::Not;

class Servers : public GameTest {
protected:
    static constexpr std::string_view TOKEN = "a-very-secret-token";

    /// The server runs in real time, so frames alone may outrun it.
    void WaitForNetwork(const std::function<bool()>& condition) {
        const auto patiently = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return condition();
        };
        game->WaitUntil(patiently, "the network");
    }

    // Returns the change in the balance, not the balance, so calls can follow one another in a
    // test. The second reading comes after the dismissal, so the reward has to be credited by
    // then.
    int CoinsForALevel() {
        const int before = game->State().at("coins");
        game->Solve();
        game->Dismiss();
        return game->State().at("coins").get<int>() - before;
    }

    LoopbackServer server;
};

TEST_F(Servers, HearOfEachLaunchOnceAndTheTokenIsKeptNowhere) {
    Launch(Json{{"backend", {{"base_url", server.Url()}, {"token", TOKEN}}}}.dump());
    game->Dismiss();
    WaitForNetwork([&] { return !server.Requests().empty(); });
    // The stay in the background gives a second session request its chance to appear, so the count
    // of one below means once per launch and not once per return.
    game->Background(1000.0);
    game->Wait(1.0);

    ASSERT_EQ(server.Requests().size(), 1U);
    const LoopbackServer::Request sent = server.Requests()[0];
    EXPECT_EQ(sent.method + " " + sent.target, "POST /quorvel/api/sessions");
    EXPECT_EQ(sent.headers.at("Authorization"), "Bearer " + std::string(TOKEN));
    EXPECT_EQ(sent.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(sent.headers.at("Accept"), "application/json");
    EXPECT_EQ(sent.headers.at("Accept-Encoding"), "gzip;q=1.0, compress;q=0.5");
    EXPECT_THAT(sent.headers.at("Accept-Language"), testing::StartsWith("en-US"));
    // Only the last digit of the seconds is open, so the request has to leave within ten seconds
    // of noon on the game's clock.
    EXPECT_THAT(sent.headers.at("X-Client-Time"), testing::MatchesRegex(R"(2026-06-01T12:00:0[0-9]\+00:00)"));
    EXPECT_THAT(sent.headers.at("User-Agent"), testing::MatchesRegex(R"(com.harrowdell.tolva/.* Orvane/1\.1\.0)"));
    const std::string vendorId = game->Host().deviceUniqueIdentifier;
    const std::string adId = game->Project().networking.DeviceInfo()->Idfa().value();
    EXPECT_EQ(sent.body, Json({{"vendor_id", vendorId}, {"idfv", vendorId}, {"open_id", adId}, {"idfa", adId}}).dump());

    game->Quit();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory.Path())) {
        // An entry that yields no contents counts as empty text and passes here; its name is still
        // checked on the next line.
        EXPECT_THAT(Engine::TryReadFile(entry.path()).value_or(""), Not(HasSubstr(std::string(TOKEN)))) << entry.path();
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("com.remote-config")));
    }
}

TEST_F(Servers, ThatNeverAnswerHoldUpNeitherPlayNorQuitting) {
    server.Answer({.delivery = LoopbackServer::Delivery::Never});
    Launch(Json{{"backend", {{"base_url", server.Url()}, {"token", TOKEN}}}, {"remote_config", {{"url", server.Url()}}}}
               .dump());
    game->Dismiss();
    // One session request and one config request are expected, and neither gets a reply. The game
    // must still pay for a level and return from Quit.
    WaitForNetwork([&] { return server.Requests().size() == 2; });
    EXPECT_EQ(CoinsForALevel(), 25);
    game->Quit();
}

TEST_F(Servers, ChangeARunningGameOnItsReturnFromTheBackground) {
    server.Answer({200, "{}"});
    Launch(Json{{"remote_config", {{"url", server.Url()}}}}.dump());
    game->Dismiss();
    WaitForNetwork([&] { return !server.Requests().empty(); });
    server.Answer({200, R"({"undo_steps":9,"shop_data":{"level_complete_reward":111}})"});
    // The new answer is already on the server, yet the level pays the old 25: a running game takes
    // new values only when it returns from the background.
    EXPECT_EQ(CoinsForALevel(), 25);

    game->Background(5.0);
    WaitForNetwork([&] { return game->Project().appRemoteConfig->UndoSteps() == 9; });
    EXPECT_EQ(CoinsForALevel(), 111);

    server.Answer({503});
    // With the server failing, 111 can only come from values that were kept across the relaunch.
    game->Launch();
    game->Dismiss();
    EXPECT_EQ(CoinsForALevel(), 111);
}

TEST_F(Servers, CannotMakeTheGameUnplayable) {
    const std::filesystem::path file = directory.Path() / "remote.json";
    Launch(Json{{"remote_config", {{"url", "file://" + file.string()}}}, {"ads", {{"no_fill", true}}}}.dump());
    game->Dismiss();
    const Json defaults =
        game->Host().assets.ReadJson(RemoteConfig::FirebaseRemoteConfig::DEFAULT_REMOTE_CONFIG_FILENAME);

    // Each text is parsed and put under every key of the shipped defaults, so keys of all types
    // meet it. The first two parse to strings, one of them a lone brace that is not valid JSON
    // itself.
    for (const char* rubbish : {R"("null")", R"("{")", "[]", "{}", "true", "0", "-1", "2147483647", "-2147483648"}) {
        SCOPED_TRACE(rubbish);
        Json values;
        for (const auto& member : defaults.items()) {
            values[member.key()] = Json::parse(rubbish);
        }
        Engine::WriteFileAtomically(file, values.dump());
        game->Background(1.0);
        game->Wait(0.5);
        // Checked for each value, so even 2147483647 must leave the limit in use at 5 or less.
        EXPECT_LE(game->Project().remoteConfig.Item(RemoteConfig::Keys::AttemptLoadRewardedTimeLimit), 5);
        game->Launch();
        game->Dismiss();
        // The reward may itself be one of the overwritten values, so the amount is left open;
        // solving must work and must not take coins away.
        EXPECT_GE(CoinsForALevel(), 0);
    }
}

} // namespace
} // namespace Tolva::Tests
