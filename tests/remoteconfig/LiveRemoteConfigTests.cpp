/*
 * Runs `FirebaseRemoteConfig` over a local service that reads its values from a JSON file through
 * a file URL. `Make` builds the backend and the config, `Configure` starts fetching, and `Publish`
 * rewrites the file and then sends the game to the background and back, which triggers the next
 * fetch. The tests read the outcome through typed keys, `AppRemoteConfig` or the storage
 * catalogue, and count the change events.
 */
#include "contracts/remoteconfig/Keys.h"
#include "core/catalogue/StorageDataProviders.h"
#include "core/migrations/Migrations.h"
#include "engine/storage/Files.h"
#include "remoteconfig/AppRemoteConfig.h"
#include "remoteconfig/FirebaseRemoteConfig.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TestBackend.h"
#include "support/TestPreferences.h"

#include <limits>

namespace Tolva::Tests {
namespace {

namespace Keys = RemoteConfig::Keys;
using Engine::Json;
using testing::ElementsAre;

class LiveRemoteConfig : public EngineTest {
protected:
    // This counts as the first launch of version 1.0.0. Configuring with such a migration lets
    // each return fetch at once, which `Publish` relies on.
    LiveRemoteConfig() { versionMigration.Run(); }

    void Make(const std::string& token, const Engine::AssetFiles& assets) { Make(token, assets, versionMigration); }

    void Make(const std::string& token, const Engine::AssetFiles& assets, const Core::AppVersionMigration& migration) {
        // The backend comes first, because the config's services are taken from it. An empty token
        // makes `Configure` throw.
        backend.emplace(*host, server.Url(), token);
        config.emplace(RemoteConfig::FirebaseRemoteConfig::Services{
            sdk, analytics, backend->core, migration, backend->native.utilities, assets, host->lifecycle});
        subscription = config->RemoteConfigChanged().Subscribe([this] { ++changes; });
    }

    void Start() {
        Make("token", host->assets);
        Await(config->Configure());
        // `Configure` finishes before the fetched values are in place, and these frames let them
        // arrive.
        RunFrames(5);
    }

    /// Changes the remote values while the game is in the background.
    void Publish(const std::string& values) {
        // The file must be written before the return, since it is the return that reads it.
        Engine::WriteFileAtomically(file, values);
        machine.Background(*host, 1.0);
        RunFrames(5);
    }

    LoopbackServer server;
    // Members are initialised in this order, and later ones use earlier ones: `sdk` needs `file`
    // and `http`, and `versionMigration` needs `stored`.
    const std::filesystem::path file = directory.Path() / "remote.json";
    TestPreferences stored{*host};
    Core::AppVersionMigration versionMigration{stored.persistence, "1.0.0"};
    Engine::HttpClient http{host->runtime};
    Sdk::LocalRemoteConfig sdk{{"file://" + file.string()}, http, host->store, host->clock};
    Sdk::LocalAnalytics analytics{directory.Path(), host->store, host->runtime.Workers()};
    std::optional<TestBackend> backend;
    std::optional<RemoteConfig::FirebaseRemoteConfig> config;
    Engine::Subscription subscription;
    int changes = 0;
};

TEST_F(LiveRemoteConfig, FetchesOnEveryReturnOnceItIsConfigured) {
    Make("token", host->assets);
    // A return before `Configure` fetches nothing, so no change is counted.
    Publish(R"({"undo_steps":7})");
    EXPECT_EQ(changes, 0);

    Await(config->Configure());
    const RemoteConfig::AppRemoteConfig undo(*config);
    EXPECT_EQ(undo.UndoSteps(), 5);
    RunFrames(5);
    EXPECT_EQ(undo.UndoSteps(), 7);

    // Neither the same values again nor a text that is not JSON raises a change, so the count
    // stays at 1.
    Publish(R"({"undo_steps":7})");
    Publish("rubbish");
    EXPECT_EQ(changes, 1);
    // Each fetch replaces the whole set: `undo_steps` is missing now and falls back to its default
    // 5, while the text "9" is read as the number 9.
    Publish(R"({"undo_initial_count":"9"})");
    EXPECT_EQ(std::pair(undo.UndoSteps(), undo.InitialUndoSteps()), std::pair(5, 9));

    const Json property = {{"name", "qa_device_id"}, {"value", *backend->networking.DeviceInfo()->Idfa()}};
    EXPECT_EQ(ReadLines("user_properties.jsonl").at(0), property);
}

TEST_F(LiveRemoteConfig, LeavesTheFetchIntervalAloneOnALaterLaunchOfTheSameVersion) {
    // The fixture has already recorded 1.0.0 in the same preferences, so this run finds no new
    // version. The first fetch still happens, but the next one, a second later, is held back.
    Core::AppVersionMigration laterLaunch{stored.persistence, "1.0.0"};
    laterLaunch.Run();
    Engine::WriteFileAtomically(file, R"({"undo_steps":7})");
    Make("token", host->assets, laterLaunch);
    Await(config->Configure());
    RunFrames(5);
    EXPECT_EQ(config->Item(Keys::UndoSteps), 7);

    Publish(R"({"undo_steps":8})");
    EXPECT_EQ(config->Item(Keys::UndoSteps), 7) << "the service's own interval has not passed";
    EXPECT_EQ(changes, 1);
}

TEST_F(LiveRemoteConfig, GoesOnWithoutTheBackendAndThenReportsIt) {
    Engine::WriteFileAtomically(file, R"({"undo_steps":7})");
    Make("", host->assets);
    // The missing token is reported by the exception, yet the remote values and the defaults are
    // served all the same.
    EXPECT_THROW(Await(config->Configure()), std::invalid_argument);
    RunFrames(5);
    EXPECT_EQ(config->Item(Keys::UndoSteps), 7);
    EXPECT_EQ(config->Item(Keys::LevelConfigId), "default");
    EXPECT_TRUE(config->GetValue(Keys::NotificationConfig) && config->GetValue(Keys::StorageConfig));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LiveRemoteConfig, StartsWithoutADefaultsFile) {
    // This directory holds no defaults, so a number falls back to 0 and a structured value to
    // nothing.
    const Engine::AssetFiles nothing(directory.Path());
    Make("token", nothing);
    Await(config->Configure());
    EXPECT_EQ(config->Item(Keys::UndoSteps), 0);
    EXPECT_FALSE(config->GetValue(Keys::ShopData));
}

TEST_F(LiveRemoteConfig, ReadsAnIntAsItsLow32Bits) {
    Start();
    // 4294967297 is 2^32 + 1, whose low 32 bits are 1, and 2147483648 is 2^31, which is the
    // smallest int. A fraction, a number far out of range or a word gives the default 5 instead.
    const std::pair<std::string, int> cases[] = {
        {"4294967297", 1}, {"2147483648", std::numeric_limits<int>::min()}, {"8.0", 8}, {"8.5", 5}, {"1e300", 5},
        {R"("many")", 5},
    };
    for (const auto& [text, expected] : cases) {
        Publish(R"({"undo_steps":)" + text + "}");
        EXPECT_EQ(config->Item(Keys::UndoSteps), expected) << text;
    }
}

TEST_F(LiveRemoteConfig, ServesTheDefaultForAValueThatCouldNotBePlayed) {
    Start();
    const auto read = [&] {
        return std::array{config->GetValue(Keys::ShopData).value().levelCompleteReward,
                          config->GetValue(Keys::SpecialModeConfig).value().levelCompleteReward,
                          config->Item(Keys::ExtraRewardMultiplier)};
    };
    // These are the defaults, read before anything is published. A key that a case leaves out must
    // return to them.
    const auto [main, special, multiplier] = read();
    // A config may come as an object or as JSON inside a text, and one bad field rejects the whole
    // config. The multiplier is checked together with the reward: 1000 * 1073741 doubled is
    // 2,147,482,000 and fits an int, while 1000 * 1073742 doubled is 2,147,484,000 and does not,
    // so that multiplier alone falls back.
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {R"({"shop_data":"{\"level_complete_reward\":7}","extra_reward_multiplier":0})", {7, special, 0}},
        {R"({"special_mode_config":{"frequency_level_order":[4]}})", {main, 100, multiplier}},
        {R"({"shop_data":"{","special_mode_config":"null"})", {main, special, multiplier}},
        {R"({"shop_data":[],"special_mode_config":3})", {main, special, multiplier}},
        {R"({"shop_data":{"level_complete_reward":-1},"extra_reward_multiplier":-1})", {main, special, multiplier}},
        {R"({"shop_data":{"level_complete_reward":1000000000}})", {main, special, multiplier}},
        {R"({"shop_data":{"level_complete_reward":1000},"extra_reward_multiplier":1073741})", {1000, special, 1073741}},
        {R"({"shop_data":{"level_complete_reward":1000},"extra_reward_multiplier":1073742})",
         {1000, special, multiplier}},
        {R"({"special_mode_config":{"level_complete_reward":-1,"frequency_level_order":[3]}})",
         {main, special, multiplier}},
        {R"({"special_mode_config":{"level_complete_reward":1,"frequency_level_order":[]}})",
         {main, special, multiplier}},
        {R"({"special_mode_config":{"initial_level_order":[5],"frequency_level_order":[3]}})",
         {main, special, multiplier}},
    };
    for (const auto& [values, expected] : cases) {
        Publish(values);
        EXPECT_EQ(read(), expected) << values;
    }
}

TEST_F(LiveRemoteConfig, ServesTheDefaultCatalogueInPlaceOfAListWithAnItemThatCannotBeRead) {
    Start();
    const Core::RemoteConfigStorageDataProvider catalogue(*config);
    const auto ids = [&] {
        std::vector<std::string> ids;
        // The result needs a name, because `value()` refers into it and the loop must not outlive
        // it.
        const auto items = catalogue.Get();
        for (const Core::StorageItem& item : items.value()) {
            ids.push_back(item.id);
        }
        return ids;
    };
    const std::vector<std::string> shipped = ids();
    // The published lists have two items, so a longer default list cannot be mistaken for them.
    ASSERT_GT(shipped.size(), 3U);

    // The amount of -10 spoils the second item, and the sound "sea" is dropped with it. The later
    // list shows that a category of -1 is no such fault.
    Publish(R"({"Storage_Config": {"Storage": [
        {"Id": "sea", "Category": 2, "Content": {"UnlockType": 2, "Amount": 10}},
        {"Id": "gift", "Category": 2, "Content": {"UnlockType": 2, "Amount": -10}}]}})");
    EXPECT_EQ(ids(), shipped);

    Publish(R"({"Storage_Config": {"Storage": [
        {"Id": "sea", "Category": 2, "Content": {"UnlockType": 2, "Amount": 10}},
        {"Id": "odd", "Category": -1, "Content": {"UnlockType": 1}}]}})");
    EXPECT_THAT(ids(), ElementsAre("sea", "odd"));
}

} // namespace
} // namespace Tolva::Tests
