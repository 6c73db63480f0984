#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/TestNative.h"

#include <atomic>
#include <thread>

namespace Tolva::Tests {
namespace {

class NativeBridge : public EngineTest {
protected:
    std::optional<std::string> AdvertisingId(const Sdk::NativeBridgeSettings& settings = {}) {
        const TestNative native(*host, settings);
        std::optional<std::string> id;
        std::atomic<bool> isAnswered = false;
        native.utilities.AdvertisingIdentifierAsync(nullptr);
        native.utilities.AdvertisingIdentifierAsync([&, caller = std::this_thread::get_id()](auto answer) {
            EXPECT_NE(std::this_thread::get_id(), caller);
            id = std::move(answer);
            isAnswered = true;
        });
        RunUntil([&] { return isAnswered.load(); });
        return id;
    }
};

TEST_F(NativeBridge, AnswersFromTheMachine) {
    const TestNative native(*host, {.sdkVersion = 34});
    const Device::NativeUtilities& utilities = native.utilities;
    EXPECT_EQ(utilities.OperatingSystem(), "Android 34");
    EXPECT_EQ(utilities.DevicePlatform(), "Phone");
    host->screen.SetSize({900, 1200});
    EXPECT_EQ(utilities.DevicePlatform(), "Tablet");

    machine.system.facts.locale = "de-AT";
    EXPECT_EQ(utilities.CurrentLocaleRegionCode(), "AT");
    EXPECT_EQ(utilities.NetworkAcceptLanguages(), "de-AT;q=1, de;q=0.9");
    machine.system.facts.locale = "es";
    EXPECT_EQ(utilities.CurrentLocaleRegionCode(), std::nullopt);
    EXPECT_EQ(utilities.LocalePreferredLanguage(), "es");

    EXPECT_EQ(utilities.DirectoryPath(Device::Directory::ApplicationSupport), directory.Path().string());
    EXPECT_EQ(utilities.DirectoryPath(static_cast<Device::Directory>(2)), std::nullopt);
}

TEST_F(NativeBridge, KeepsItsIdsForOneInstallOnly) {
    const auto id = AdvertisingId();
    EXPECT_THAT(id.value(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(AdvertisingId({.hasAdvertisingId = false}), std::nullopt);

    Relaunch();
    EXPECT_EQ(AdvertisingId({.advertisingIdLatency = 2.0}), id);
    EXPECT_GE(host->clock.Time(Engine::TimeKind::Real), 2.0 - 1e-6); // A delay allows for rounded frame times.

    host->store.DeleteAll();
    host->store.Flush();
    Relaunch();
    EXPECT_NE(AdvertisingId(), id);
}

TEST_F(NativeBridge, ReadsAFileFromDiskElseFromThePackage) {
    const TestNative native(*host);
    const std::string packed = host->assets.Read("addresses.json");
    const std::filesystem::path folder = directory.Path() / "base.apk!" / "assets";
    const std::string path = folder / "addresses.json";
    EXPECT_EQ(native.utilities.AssetsFileContent("addresses.json"), packed);
    EXPECT_EQ(native.utilities.AssetsFileContent(path), packed);
    EXPECT_EQ(native.utilities.AssetsFileBytes(path).size(), packed.size());

    std::filesystem::create_directories(folder);
    Engine::WriteFileAtomically(path, "disk");
    EXPECT_EQ(native.utilities.AssetsFileContent(path), "disk");
    EXPECT_THAT(native.utilities.AssetsFileBytes(path), testing::ElementsAre('d', 'i', 's', 'k'));

    EXPECT_THAT([&] { native.utilities.AssetsFileContent(folder / "missing.json"); },
                testing::ThrowsMessage<Device::FileNotFound>(testing::StrEq("missing.json")));
}

} // namespace
} // namespace Tolva::Tests
