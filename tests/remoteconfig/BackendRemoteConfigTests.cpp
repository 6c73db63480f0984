/*
 * Runs the backend's remote config against a loopback HTTP server and a cache kept on disk. `Open`
 * builds a new config over the same store and directory, so a second `Open` in a test acts as a
 * relaunch that has just the cache to go by. `Fetch` queues an answer and then waits for a forced
 * fetch. The tests compare the values served, the number of change events and the exact text of
 * the cache files.
 */
#include "contracts/remoteconfig/Keys.h"
#include "engine/runtime/WorkerPool.h"
#include "engine/storage/Files.h"
#include "remoteconfig/orvane/OrvaneRemoteConfig.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TestBackend.h"

#include <limits>

namespace Tolva::RemoteConfig {
namespace {

using Engine::Json;
using Tests::LoopbackServer;

constexpr RemoteConfigKeyInt A("a");

class BackendRemoteConfig : public Tests::EngineTest {
protected:
    // Configuring sends a request of its own. Waiting for it here keeps it apart from the config
    // requests that follow: the cancelling test counts it as the first and its own fetch as the
    // second.
    void ConfigureBackend() {
        Await(backend.core.Configure());
        RunUntil([&] { return !server.Requests().empty(); });
    }

    /// Makes the engine anew, from whatever the last one left on disk.
    void Open(const RemoteConfig::Configuration& configuration = {}) {
        // Work still on the pool may include a cache write, so it must end before the new instance
        // reads the files.
        host->runtime.Workers().WaitUntilIdle();
        config = RemoteConfig::Instantiate(backend.core, host->store, configuration);
        subscription = config->RemoteConfigChanged().Subscribe([this] { ++changes; });
    }

    void Fetch(const std::string& list) {
        server.Answer({200, list});
        Await(config->ForceFetch());
    }

    /// Whether a return from the background asks the backend.
    bool UpdatesAfter(double seconds) {
        // `changes` runs on through each `Open` and earlier fetch, so just a rise from here
        // counts. Even the empty list raises a change once it is fetched.
        const int before = changes;
        server.Answer({200, "[]"});
        machine.Background(*host, seconds);
        if (config->IsPossibleUpdateAtThisTime()) {
            RunUntil([&] { return changes > before; });
        }
        // When no update is expected, these frames give a wrong one time to show up.
        RunFrames(5);
        return changes > before;
    }

    std::filesystem::path File(const std::string& name) {
        host->runtime.Workers().WaitUntilIdle();
        return *backend.core.StorageDirectory() / name;
    }

    LoopbackServer server;
    Tests::TestBackend backend{*host, server.Url()};
    std::unique_ptr<RemoteConfig> config;
    // Declared after `config`, so it is destroyed first, while the config that it listens to still
    // exists.
    Engine::Subscription subscription;
    int changes = 0;
};

TEST_F(BackendRemoteConfig, FetchesWithItsConditionsAndCachesForItsServer) {
    backend.core.SetServer(Backend::OrvaneNetworking::Server::Qa1);
    Open();
    EXPECT_THROW(config->Initialize(), std::logic_error);
    ConfigureBackend();
    config->UpdateSettings({.customParameters = {{"segment", "paid"}, {"age", 3}}});
    // Entries without a text key and a non-null value are dropped, and the last of two equal keys
    // wins, so just `{"a":3}` reaches the cache.
    Fetch(R"([{"key":"a","value":1},{"key":"b","value":null},{"key":2,"value":2},{},5,"c",[{"key":"c"}],null,)"
          R"({"key":"a","value":3}])");

    EXPECT_THAT(server.Requests().back().target,
                testing::StartsWith("/app/sdk/remote-config?custom_conditions%5Bsegment%5D=paid&"
                                    "custom_conditions%5Bage%5D=3&idfv="));
    EXPECT_EQ(Engine::ReadFile(File("com.remote-config.file.qa1")), R"({"a":3})");
    const std::int64_t time = config->LastFetchTime();
    // The time is in ticks of 100 nanoseconds since 1601, and 11,644,473,600 seconds lie between
    // 1601 and 1970. Both sides are cut to whole hours, so the time that the test itself takes
    // does not matter.
    EXPECT_EQ(time / 10'000'000 / 3600, (11'644'473'600 + 1'780'315'200) / 3600) << "noon on 1 June 2026";
    EXPECT_EQ(Engine::ReadFile(File("com.remote-config.meta.file.qa1")),
              R"({"LastFetchStatus":1,"LastFetchTime":)" + std::to_string(time) +
                  R"(,"Source":1,"SchemaVersion":0,"IsEmergencyStateActive":false})");

    Open();
    EXPECT_EQ(config->Item(A), 3);
    EXPECT_EQ(config->LastFetchTime(), time);
    Open({.schemaVersion = 2, .deleteRemoteConfigIfMigrationNeeded = false});
    EXPECT_EQ(config->Item(A), 3);
    // The cache still counts as version 0 here, so the open before, which kept the values, must
    // not have recorded version 2. Now the default setting discards them.
    Open({.schemaVersion = 2});
    EXPECT_EQ(config->Item(A), 0);
    EXPECT_EQ(config->CurrentSource(), Source::Default);
}

TEST_F(BackendRemoteConfig, StartsFreshFromCacheFilesThatItCannotRead) {
    Open();
    // The two files stand or fall together: a bad meta file discards good values, and bad values
    // discard a good meta file. `SchemaVersion` is required, while the first case shows that
    // `IsEmergencyStateActive` may be absent.
    const struct {
        const char* meta;
        const char* data;
        bool isRead;
    } cases[] = {
        {R"({"LastFetchStatus":1,"LastFetchTime":5,"Source":1,"SchemaVersion":0})", R"({"a":3})", true},
        {R"({"LastFetchStatus":1,"LastFetchTime":5,"Source":1})", R"({"a":3})", false},
        {R"({"LastFetchStatus":1,"LastFetchTime":5,"Source":1,"SchemaVersion":0})", "null", false},
        {"[", R"({"a":3})", false},
    };
    for (const auto& c : cases) {
        Engine::WriteFileAtomically(File("com.remote-config.meta.file"), c.meta);
        Engine::WriteFileAtomically(File("com.remote-config.file"), c.data);
        Open();
        EXPECT_EQ(config->Item(A), c.isRead ? 3 : 0) << c.meta << c.data;
        EXPECT_EQ(config->LastFetchStatus(), c.isRead ? FetchStatus::Success : FetchStatus::NoFetchYet);
    }
}

TEST_F(BackendRemoteConfig, RewritesItsMetaFileOnceForEachAppVersion) {
    Open(); // Records this version.
    // A rewrite puts the fields in the config's own order, so this odd order survives just as long
    // as nobody rewrites the file.
    const std::string shuffled =
        R"({"IsEmergencyStateActive":true,"SchemaVersion":0,"Source":1,"LastFetchTime":5,"LastFetchStatus":2})";
    Engine::WriteFileAtomically(File("com.remote-config.meta.file"), shuffled);
    Engine::WriteFileAtomically(File("com.remote-config.file"), R"({"a":3})");
    Open();
    EXPECT_EQ(Engine::ReadFile(File("com.remote-config.meta.file")), shuffled) << "the same version as before";

    host->store.SetString(RemoteConfig::REMOTE_CONFIG_APP_VERSION_KEY, "0.9.0");
    Open();
    EXPECT_EQ(Engine::ReadFile(File("com.remote-config.meta.file")),
              R"({"LastFetchStatus":2,"LastFetchTime":5,"Source":1,"SchemaVersion":0,"IsEmergencyStateActive":true})");
    EXPECT_EQ(host->store.GetString(RemoteConfig::REMOTE_CONFIG_APP_VERSION_KEY), "1.0.0");
}

TEST_F(BackendRemoteConfig, TakesAValueOnlyAsItsOwnType) {
    Engine::WriteFileAtomically(File("defaults"), R"([{"key":"fraction","value":4},{"key":"word","value":2.5},
        {"key":"rate_us_show_levels","value":[9]},{"key":"shop_data","value":{"level_complete_reward":6}}])");
    ConfigureBackend();
    Open({.defaults = File("defaults").string()});
    // A fetched value of the wrong type gives way to the default, and a default of the wrong type
    // to zero or empty. `fraction` is 3.5, no whole number, so as a long it is the default 4.
    // `word` is a text, so as a bool it is false, since the default 2.5 does not fit either.
    Fetch(R"([{"key":"huge","value":8589934592},{"key":"tiny","value":-8589934592},{"key":"fraction","value":3.5},
        {"key":"word","value":"true"},{"key":"digits","value":"1.5"},{"key":"flag","value":true},
        {"key":"rate_us_show_levels","value":"[1]"},{"key":"shop_data","value":[1,2]}])");

    // 8589934592 is 2^33. It is clamped to the largest int, where keeping its low 32 bits would
    // give 0.
    EXPECT_EQ(config->Item(RemoteConfigKeyInt("huge")), std::numeric_limits<int>::max());
    EXPECT_EQ(config->Item(RemoteConfigKeyInt("tiny")), std::numeric_limits<int>::min());
    EXPECT_EQ(config->Item(RemoteConfigKeyLong("fraction")), 4);
    EXPECT_FALSE(config->Item(RemoteConfigKeyBool("word")));
    EXPECT_EQ(config->Item(RemoteConfigKeyDouble("word")), 2.5);
    EXPECT_EQ(config->Item(RemoteConfigKeyFloat("digits")), 1.5f);
    EXPECT_EQ(config->Item(RemoteConfigKeyDouble("flag")), 1.0);
    EXPECT_EQ(config->Item(RemoteConfigKeyString("flag")), "");
    EXPECT_EQ(config->Item(RemoteConfigKeyList("shop_data")).size(), 2U);
    // The fetched `shop_data` is a list, which serves the list key above. A dictionary key passes
    // it over and finds the object in the defaults.
    EXPECT_EQ(config->Item(RemoteConfigKeyDictionary("shop_data")).at("level_complete_reward"), 6);
    EXPECT_EQ(config->GetValue(Keys::LevelsToShowRateUs), std::vector{9});
    EXPECT_FALSE(config->GetValue(Keys::SpecialModeConfig));
}

TEST_F(BackendRemoteConfig, ReadsANumberInATextWithTheDecimalMarkOfTheDevice) {
    ConfigureBackend();
    Open();
    Fetch(R"([{"key":"point","value":"1.5"},{"key":"comma","value":"1,5"},{"key":"whole","value":" 2 "}])");
    const struct {
        const char* locale;
        // The wrong mark makes the text no number at all, rather than a thousands separator: "1,5"
        // in en-US is 0, not 15. German alone does not decide it, as de-CH uses the point.
        double point; ///< 0 when the text is not a number there.
        double comma;
    } cases[] = {{"en-US", 1.5, 0}, {"de-DE", 0, 1.5}, {"pt-BR", 0, 1.5}, {"de-CH", 1.5, 0}};
    for (const auto& [locale, point, comma] : cases) {
        machine.system.facts.locale = locale;
        Open();
        EXPECT_EQ(config->Item(RemoteConfigKeyDouble("point")), point) << locale;
        EXPECT_EQ(config->Item(RemoteConfigKeyFloat("comma")), static_cast<float>(comma)) << locale;
        EXPECT_EQ(config->Item(RemoteConfigKeyDouble("whole")), 2.0) << locale;
    }
}

TEST_F(BackendRemoteConfig, UpdatesOnAReturnOnceALocalDayOrAfterItsInterval) {
    constexpr double HOUR = 3600.0;
    machine.time.SetUtcOffset(std::chrono::hours(10)); // It is 22:00.
    ConfigureBackend();
    Open();
    // Nothing has been fetched yet, so this return updates at 22:00. An hour and a half later it
    // is 23:30 on the same local day, and one more hour passes midnight.
    EXPECT_TRUE(UpdatesAfter(1.0));
    EXPECT_FALSE(UpdatesAfter(1.5 * HOUR));
    EXPECT_TRUE(UpdatesAfter(HOUR));

    config->UpdateSettings({.isUpdateOncePerDay = false});
    // The return that is refused does not restart the interval: 1000 seconds are too few, but 1000
    // + 800 are enough.
    EXPECT_FALSE(UpdatesAfter(1000.0));
    EXPECT_TRUE(UpdatesAfter(800.0));
}

TEST_F(BackendRemoteConfig, KeepsItsValuesThroughAFailedFetchAndTriesAgain) {
    ConfigureBackend();
    Open();
    Fetch(R"([{"key":"a","value":1}])");
    // A failed fetch raises a change too, hence the count of 2. It also resets the fetch time to 0
    // and sets the emergency state, and both are read back from disk after the next `Open`.
    Fetch(R"({"error":"not a list"})");
    EXPECT_EQ(changes, 2);
    Open();
    EXPECT_TRUE(config->IsEmergencyStateActive());
    EXPECT_EQ(config->LastFetchTime(), 0);
    EXPECT_EQ(config->Item(A), 1);

    // After a failure one second away is enough, although it is still the same day.
    EXPECT_TRUE(UpdatesAfter(1.0));
    EXPECT_FALSE(config->IsEmergencyStateActive());
}

TEST_F(BackendRemoteConfig, TakesAListenersFailureForAFailedFetch) {
    ConfigureBackend();
    Open();
    Engine::Subscription failing = config->RemoteConfigChanged().Subscribe([] { throw std::out_of_range("a"); });
    EXPECT_THROW(Fetch(R"([{"key":"a","value":1}])"), std::out_of_range);
    EXPECT_EQ(changes, 2) << "once for the values, and once for the failure";
    EXPECT_TRUE(config->IsEmergencyStateActive());

    failing.Disconnect();
    EXPECT_TRUE(UpdatesAfter(1.0));
}

TEST_F(BackendRemoteConfig, CancelsTheFetchInFlightForANewOne) {
    ConfigureBackend();
    Open();
    // An answer that never ends keeps the first fetch in flight until the second one starts. The
    // cancelled fetch then finishes without raising a change.
    server.Answer({.delivery = LoopbackServer::Delivery::Endless});
    const auto first = config->Fetch();
    RunUntil([&] { return server.Requests().size() == 2; });
    Fetch(R"([{"key":"a","value":2}])");

    EXPECT_TRUE(first.IsFinished());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(config->Item(A), 2);
    RunUntil([&] { return server.HangUps() == 1; });
}

TEST_F(BackendRemoteConfig, IsDormantUntilItIsSwitchedOn) {
    server.Answer({200, R"([{"key":"a","value":1}])"});
    OrvaneRemoteConfig owner(backend.core, host->store, host->assets);
    EXPECT_TRUE(std::filesystem::is_empty(File("")));

    Await(owner.Configure());
    // `Configure` can finish before the values have arrived, so the test waits for them.
    RunUntil([&] { return owner.Shared().Item(A) == 1; });
    EXPECT_EQ(host->store.GetString(RemoteConfig::REMOTE_CONFIG_APP_VERSION_KEY), "1.0.0");
    EXPECT_THROW(Await(owner.Configure()), std::logic_error);
}

} // namespace
} // namespace Tolva::RemoteConfig
