/*
 * Runs the backend client against a loopback HTTP server and checks both what reaches the wire and
 * how replies come back. The fixture's Start builds a client, configures it and returns the
 * session request as the server recorded it. Later requests go through Client() and are judged by
 * the server's last record. Facts about the device are set on the machine before Start when the
 * session itself must carry them. Tests of configuration and of the core build the backend
 * themselves, because they need to step in before or during Configure, and the settings test needs
 * no server.
 */
#include "backend/BackendSettings.h"
#include "backend/OrvaneNetworkRequest.h"
#include "backend/OrvaneNetworkSerializer.h"
#include "engine/platform/SettingsSection.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TestBackend.h"

namespace Tolva::Tests {
namespace {

using namespace Backend;
using Engine::Json;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Request = OrvaneNetworkRequest;

class BackendClient : public EngineTest {
protected:
    /// Configures a new client, and gives its session start as the server saw it.
    LoopbackServer::Request Start(const Sdk::NativeBridgeSettings& native = {}) {
        // Counting first lets a test call Start repeatedly: the wait below ends on a request newer
        // than those already recorded, not on one left by an earlier client.
        const std::size_t before = server.Requests().size();
        backend.emplace(*host, server.Url() + "v1/", "secret", native);
        Await(backend->core.Configure());
        RunUntil([&] { return server.Requests().size() > before; });
        return server.Requests().back();
    }

    OrvaneNetworking& Client() { return backend->networking; }

    LoopbackServer server;
    // Declared after the server so that it is destroyed first, while the address it talks to is
    // still being served.
    std::optional<TestBackend> backend;
};

TEST_F(BackendClient, StartsASessionWithItsHeadersAndIds) {
    // The offset of minus 3:30 turns 12:00 UTC into the 08:30:00-03:30 expected in X-Client-Time,
    // which covers both a negative offset and one that isn't a whole hour.
    machine.time.SetUtcOffset(-std::chrono::minutes(3 * 60 + 30));
    const LoopbackServer::Request sent = Start();
    const IDeviceInfo& device = Client().RequireDeviceInfo();

    EXPECT_EQ(sent.method + " " + sent.target, "POST /v1/quorvel/api/sessions");
    // Each identifier is sent under two names. The body is compared as text, so the order of the
    // members counts as well.
    const Json body = {
        {"vendor_id", *device.Idfv()}, {"idfv", *device.Idfv()}, {"open_id", *device.Idfa()}, {"idfa", *device.Idfa()}};
    EXPECT_EQ(sent.body, body.dump());
    const std::map<std::string, std::string> headers = {
        {"Accept-Language", *device.AcceptLanguages()},
        {"Authorization", "Bearer secret"},
        {"Accept", "application/json"},
        {"User-Agent", "com.harrowdell.tolva/1.0.0 (build: 1; Phone/Virtual device; Android 32) Orvane/1.1.0"},
        {"Accept-Encoding", "gzip;q=1.0, compress;q=0.5"},
        {"X-Client-Time", "2026-06-01T08:30:00-03:30"},
        {"Content-Type", "application/json"},
    };
    // A superset is enough, since the HTTP layer may add headers of its own.
    EXPECT_THAT(sent.headers, testing::IsSupersetOf(headers));

    const Json withoutAdvertisingId = Json::parse(Start({.hasAdvertisingId = false}).body);
    EXPECT_EQ(withoutAdvertisingId.size(), 2U);
    EXPECT_TRUE(withoutAdvertisingId.contains("vendor_id") && withoutAdvertisingId.contains("idfv"));
}

TEST_F(BackendClient, TakesSlashesAndBracketsOutOfTheModel) {
    // Everything from the first opening bracket to the last closing one goes, so " x " between two
    // pairs is lost too and two spaces remain. An opening bracket without a later partner takes
    // the rest of the text with it, while a closing bracket before it stays. A slash is dropped
    // alone, as it would otherwise look like the separator after "Phone".
    const std::pair<const char*, const char*> cases[] = {
        {"Slate (a) x (b1) Pro", "Phone/Slate  Pro; "},
        {"Slate) (b1", "Phone/Slate) ; "},
        {"Sla/te", "Phone/Slate; "},
    };
    for (const auto& [model, expected] : cases) {
        machine.system.facts.hardware.deviceModel = model;
        EXPECT_THAT(Start().headers.at("User-Agent"), HasSubstr(expected));
    }
}

TEST_F(BackendClient, IsConfiguredOnceAndOnlyWithAToken) {
    // The one-second latency keeps the later, valid configuration pending long enough to be
    // observed.
    backend.emplace(*host, server.Url(), "", Sdk::NativeBridgeSettings{.advertisingIdLatency = 1.0});
    EXPECT_THAT([&] { Await(backend->core.Configure()); }, ThrowsMessage<std::invalid_argument>("AuthorizationToken"));
    // The core counts as configured even though its call failed, but the networking doesn't, so
    // the networking can still be given a token directly below.
    EXPECT_TRUE(backend->core.IsConfigured());
    EXPECT_FALSE(Client().IsConfigured());
    EXPECT_THROW(Await(Client().Request(Request::GetFeaturesRequest(Client()))), std::logic_error);
    EXPECT_FALSE(Await(Client().SafeRequest(Request::GetFeaturesRequest(Client()))).IsSuccessful());

    const auto first = Client().Configure({"token"});
    // A request made while configuration is running is held back, not refused as it was before
    // configuration began.
    auto early = Client().Request(Request::GetFeaturesRequest(Client()));
    EXPECT_THROW(Await(Client().Configure({"token"})), std::logic_error);
    // Half a second is less than the latency of 1.0, so neither the session start nor the early
    // request may have been sent.
    RunSeconds(0.5);
    EXPECT_TRUE(server.Requests().empty());

    Await(std::move(early));
    EXPECT_TRUE(first.IsFinished());
}

TEST_F(BackendClient, CarriesTheLatestSnapshotButTheFirstLanguages) {
    const std::string languages = Start({.hasAdvertisingId = false}).headers.at("Accept-Language");
    machine.system.facts.locale = "de-AT";
    machine.system.facts.timeZone = "Europe/Vienna";
    // The new locale and time zone are looked for after a stay in the background and two further
    // frames.
    machine.Background(*host, 1.0);
    RunFrames(2);

    const IDeviceInfo& device = Client().RequireDeviceInfo();
    Await(Client().Request(Request::GetFeaturesRequest(Client(), std::make_optional<Json>({{"own", 1}}))));
    // The caller's parameters come before the device's, and the region AT is taken from "de-AT".
    // The slash of the time zone is escaped.
    EXPECT_EQ(server.Requests().back().target,
              "/v1/quorvel/api/user/feature/all?own=1&idfv=" + *device.Idfv() +
                  "&device_region=AT&device_timezone=Europe%2FVienna&android_id=" + *device.AndroidId());
    // The languages still match the session start although the locale has changed since.
    EXPECT_EQ(server.Requests().back().headers.at("Accept-Language"), languages);

    Await(Client().Request(Request::DeviceToken(Client(), "t", std::make_optional<Json>({{"own", 1}}))));
    EXPECT_EQ(server.Requests().back().target, "/v1/app/sdk/device-tokens");
    EXPECT_THAT(server.Requests().back().body, testing::StartsWith(R"({"fcm_token":"t","own":1,"vendor_id":)"));

    // A caller may not use a name that the client fills in itself: the clash is an error, and
    // neither value silently wins.
    const auto clashing = Request::SendEvent(Client(), std::make_optional<Json>({{"idfv", "mine"}}));
    EXPECT_THROW(Await(Client().Request(clashing)), std::invalid_argument);
}

TEST_F(BackendClient, TakesAnErrorMemberForARefusal) {
    Start();
    const auto ask = [&](const char* reply) {
        server.Answer({200, reply});
        return Await(Client().Request<Json>(Request::GetCampaignsRequest(Client())));
    };
    // Just a member of an object marks a refusal, so an array holding the word "error" is ordinary
    // data.
    EXPECT_EQ(ask(R"(["error"])"), Json::array({"error"}));
    EXPECT_THAT([&] { ask(R"({"error":"no"})"); }, ThrowsMessage<OrvaneNetworkException>("no"));
    // An error that isn't text can't serve as the message, so a general one is used.
    EXPECT_THAT([&] { ask(R"({"error":{}})"); }, ThrowsMessage<OrvaneNetworkException>(HasSubstr("refused")));
    // The last reply is still in force. Its HTTP status is 200, yet the safe call reports a
    // failure.
    EXPECT_EQ(Await(Client().SafeRequest<Json>(Request::GetCampaignsRequest(Client()))).ResponseStatus(),
              NetworkResponseStatus::GeneralError);
}

TEST_F(BackendClient, ReadsAReplyPackedWithGzip) {
    Start();
    const Json features = {{"features", {1, 2}}};
    server.Answer({200, LoopbackServer::Gzip(features.dump()), {{"Content-Encoding", "gzip"}}});
    EXPECT_EQ(Await(Client().Request<Json>(Request::GetFeaturesRequest(Client()))), features);
}

TEST_F(BackendClient, CoreFollowsTheApplicationsLife) {
    backend.emplace(*host, server.Url());
    OrvaneCore& core = backend->core;
    EXPECT_EQ(core.StorageDirectory(), directory.Path() / application.identifier);
    EXPECT_TRUE(std::filesystem::is_directory(*core.StorageDirectory()));

    std::string seen;
    Engine::Subscriptions subscriptions;
    // One word is added per event, so the final text checks order and count together. Losing focus
    // adds none.
    subscriptions += core.ApplicationPaused().Subscribe([&] { seen += "paused "; });
    subscriptions += core.ApplicationFocused().Subscribe([&] { seen += "focused "; });
    subscriptions += core.InternetConnectionChanged().Subscribe(
        [&](NetworkReachability now) { seen += now == NetworkReachability::NotReachable ? "offline " : "online "; });
    machine.Background(*host, 1.0);
    host->lifecycle.SetFocus(false);
    host->lifecycle.SetFocus(true);
    machine.system.internetReachable = false;
    RunSeconds(3.0);
    EXPECT_EQ(seen, "paused focused offline ");

    // The server has to be chosen before Configure; afterwards the choice is fixed and a change
    // throws.
    core.SetServer(OrvaneNetworking::Server::Qa1);
    Await(core.Configure());
    EXPECT_EQ(Client().CurrentServer(), OrvaneNetworking::Server::Qa1);
    EXPECT_THROW(core.SetServer(OrvaneNetworking::Server::Dev1), std::logic_error);
}

TEST(BackendSettings, TakeOnlyAnAddressThatKeepsTheTokenSafe) {
    const auto read = [](const char* url) {
        return Engine::SettingsSection::Parse<Backend::BackendSettings>(Json{{"base_url", url}});
    };
    // The closing slash is added because resolving a relative path against "/v1" would replace
    // "v1" instead of extending it.
    EXPECT_EQ(read("https://a.example/v1").baseUrl->ToString(), "https://a.example/v1/");
    for (const char* url : {"http://a.example/", "a.example", "file:///tmp/"}) {
        EXPECT_THAT([&] { read(url); }, ThrowsMessage<std::runtime_error>(HasSubstr("base_url"))) << url;
    }
}

} // namespace
} // namespace Tolva::Tests
