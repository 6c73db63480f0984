/*
 * Checks how remote settings are fetched, stored and backed by defaults, using a server on the
 * same machine. A launch rebuilds the client and the config on a restarted engine but keeps the
 * stored data, so a test can tell what outlives a run. Fetch sets the server's answer and returns
 * whether new values became active.
 */
#include "engine/net/HttpClient.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Tolva::Tests {
namespace {

using Engine::Json;

class LocalRemoteConfig : public EngineTest {
protected:
    void Launch(const std::string& url) {
        // The config uses the client, and the client uses the engine's runtime, so they go in this
        // order before Relaunch destroys the host.
        sdk.reset();
        http.reset();
        Relaunch();
        http.emplace(host->runtime);
        sdk.emplace(Sdk::RemoteConfigSettings{url}, *http, host->store, host->clock);
    }

    bool Fetch(const std::string& body) {
        server.Answer({200, body});
        return Await(sdk->FetchAndActivate());
    }

    std::string Text(std::string_view key) const { return sdk->GetValue(key).StringValue(); }

    LoopbackServer server;
    std::optional<Engine::HttpClient> http;
    std::optional<Sdk::LocalRemoteConfig> sdk;
};

TEST_F(LocalRemoteConfig, KeepsFetchedValuesOverTheDefaultsAcrossLaunches) {
    Launch(server.Url());
    Await(sdk->SetDefaults({{"a", 1}, {"b", 2}}));
    EXPECT_TRUE(Fetch(R"({"a":{"x":[1]},"b":null,"c":"text"})"));
    // The object under a comes back as its JSON text, the null for b lets the default 2 through,
    // and the unknown d gives an empty text. After the relaunch no defaults are set, so b is empty
    // as well.
    EXPECT_EQ(Text("a") + Text("b") + Text("c") + Text("d"), R"({"x":[1]}2text)");

    Launch("");
    EXPECT_FALSE(Fetch("{}"));
    EXPECT_EQ(Text("a") + Text("b") + Text("c"), R"({"x":[1]}text)");
    EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(LocalRemoteConfig, WaitsOutTheMinimumIntervalEvenAcrossLaunches) {
    Launch(server.Url());
    Await(sdk->SetConfigSettings({.minimumFetchIntervalInMilliseconds = 60'000}));
    EXPECT_TRUE(Fetch(R"({"a":1})"));
    Launch(server.Url());
    // At 59 seconds the fetch is refused without a request, and at 60 the second request goes out.
    // The third brings the same values, hence false. That makes three requests for four fetches.
    machine.time.Advance(59.0);
    EXPECT_FALSE(Fetch(R"({"a":2})"));
    machine.time.Advance(1.0);
    EXPECT_TRUE(Fetch(R"({"a":2})"));
    machine.time.Advance(60.0);
    EXPECT_FALSE(Fetch(R"({"a":2})")) << "nothing new";
    EXPECT_EQ(server.Requests().size(), 3U);
}

TEST_F(LocalRemoteConfig, KeepsItsValuesWhenAFetchFails) {
    Launch(server.Url());
    Await(sdk->SetConfigSettings({.fetchTimeoutInMilliseconds = 2000}));
    Fetch(R"({"a":1})");
    // A server error, JSON that is not an object, broken JSON, and silence, which the timeout of
    // two seconds has to end.
    const LoopbackServer::Reply failures[] = {
        {500, R"({"a":2})"}, {200, "[]"}, {200, "{"}, {.delivery = LoopbackServer::Delivery::Never}};
    for (const LoopbackServer::Reply& reply : failures) {
        server.Answer(reply);
        EXPECT_ANY_THROW(Await(sdk->FetchAndActivate())) << reply.body;
        EXPECT_EQ(sdk->LastFetchStatus(), Sdk::LastFetchStatus::Failure);
        EXPECT_EQ(Text("a"), "1");
    }
}

} // namespace
} // namespace Tolva::Tests
