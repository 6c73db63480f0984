/*
 * Tests the native facade from two sides. The first group runs it over the simulated machine with
 * its store and assets, and checks the answers a game would get. The second puts a scripted bridge
 * underneath, which records calls and lets the test send the advertising id itself, to pin down
 * which questions are asked and how the answers are shaped.
 */
#include "device/native/ShimAndroid.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/TestNative.h"

#include <atomic>
#include <thread>

namespace Tolva::Tests {
namespace {

class NativeBridge : public EngineTest {
protected:
    // Asks for the id through a newly made bridge and runs the game until the answer is there. Two
    // calls can agree only through what the store keeps.
    std::optional<std::string> AdvertisingId(const Sdk::NativeBridgeSettings& settings = {}) {
        const TestNative native(*host, settings);
        std::optional<std::string> id;
        std::atomic<bool> isAnswered = false;
        // A request without a callback has to be accepted too, and must not disturb the real one
        // that follows.
        native.utilities.AdvertisingIdentifierAsync(nullptr);
        // The answer comes on another thread. The id is written before the atomic flag is set, so
        // the test's thread sees it complete once it reads the flag as true.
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
    // The platform follows the screen at the time of the call, so the same facade turns from a
    // phone into a tablet.
    host->screen.SetSize({900, 1200});
    EXPECT_EQ(utilities.DevicePlatform(), "Tablet");

    machine.system.facts.locale = "de-AT";
    EXPECT_EQ(utilities.CurrentLocaleRegionCode(), "AT");
    // The full locale comes first, then the bare language with a lower weight.
    EXPECT_EQ(utilities.NetworkAcceptLanguages(), "de-AT;q=1, de;q=0.9");
    // A locale without a region gives no region code, not an empty text.
    machine.system.facts.locale = "es";
    EXPECT_EQ(utilities.CurrentLocaleRegionCode(), std::nullopt);
    EXPECT_EQ(utilities.LocalePreferredLanguage(), "es");

    EXPECT_EQ(utilities.DirectoryPath(Device::Directory::ApplicationSupport), directory.Path().string());
    // A value that names no known directory gives no path.
    EXPECT_EQ(utilities.DirectoryPath(static_cast<Device::Directory>(2)), std::nullopt);
}

TEST_F(NativeBridge, KeepsItsIdsForOneInstallOnly) {
    const auto id = AdvertisingId();
    // The id has the shape of a UUID in lower case: groups of 8, 4, 4, 4 and 12 hexadecimal
    // digits.
    EXPECT_THAT(id.value(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // A device without an id answers with nothing, and the stored id survives that, as the next
    // launch shows.
    EXPECT_EQ(AdvertisingId({.hasAdvertisingId = false}), std::nullopt);

    Relaunch();
    EXPECT_EQ(AdvertisingId({.advertisingIdLatency = 2.0}), id);
    EXPECT_GE(host->clock.Time(Engine::TimeKind::Real), 2.0 - 1e-6); // A delay allows for rounded frame times.

    // Clearing the store acts like a new install, so a new id must be made. The flush puts the
    // empty store on disk before Relaunch reads it again.
    host->store.DeleteAll();
    host->store.Flush();
    Relaunch();
    EXPECT_NE(AdvertisingId(), id);
}

TEST_F(NativeBridge, ReadsAFileFromDiskElseFromThePackage) {
    const TestNative native(*host);
    const std::string packed = host->assets.Read("addresses.json");
    // Nothing exists at this path yet. It looks like a place inside the package, so the part after
    // "assets" is looked up there.
    const std::filesystem::path folder = directory.Path() / "base.apk!" / "assets";
    const std::string path = folder / "addresses.json";
    EXPECT_EQ(native.utilities.AssetsFileContent("addresses.json"), packed);
    EXPECT_EQ(native.utilities.AssetsFileContent(path), packed);
    EXPECT_EQ(native.utilities.AssetsFileBytes(path).size(), packed.size());

    // Once a real file lies at the same path it wins over the packed one, both as text and as
    // bytes. The folder has to exist before the file can be written.
    std::filesystem::create_directories(folder);
    Engine::WriteFileAtomically(path, "disk");
    EXPECT_EQ(native.utilities.AssetsFileContent(path), "disk");
    EXPECT_THAT(native.utilities.AssetsFileBytes(path), testing::ElementsAre('d', 'i', 's', 'k'));

    // The error names the file relative to the assets folder and not by its full path.
    EXPECT_THAT([&] { native.utilities.AssetsFileContent(folder / "missing.json"); },
                testing::ThrowsMessage<Device::FileNotFound>(testing::StrEq("missing.json")));
}

/// A device's bridge, as far as the shim's own rules go.
class DeviceBridge final : public Sdk::INativeBridge {
public:
    struct Id final : Sdk::IPlatformObject {
        std::string ToString() const override { return "38400000-8cf0-11bd-b23e-10b96e40000d"; }
    };

    int VersionCode() override { return 417; }
    // The tablet, TV and directory questions go through Ask, so a test can see which of them were
    // put and in what order.
    bool IsTablet() override { return Ask("isTablet", isTablet); }
    bool IsTV() override { return Ask("isTV", isTV); }
    int SdkVersion() override { return 34; }
    std::optional<std::string> RegionCode() override { return "AT"; }
    std::string PreferredLanguage() override { return "de"; }
    std::string NetworkAcceptLanguages() override { return "de-AT"; }
    std::optional<std::string> TimeZone() override { return "Europe/Vienna"; }
    std::optional<std::string> GetAndroidId() override { return std::nullopt; }
    // Nothing is answered here. The listener is kept so that the test can call it by hand, and a
    // later request replaces it.
    void GetGoogleAdId(std::shared_ptr<Sdk::IOnGoogleAdIdRead> listener) override { this->listener = listener; }
    std::string CacheDirectory() override { return Ask("cacheDirectory", std::string("/cache")); }
    std::string ApplicationSupportDirectory() override { return Ask("applicationSupportDirectory", std::string()); }
    std::optional<std::string> AssetsFileContent(std::string_view) override { return std::nullopt; }
    std::optional<std::vector<std::uint8_t>> AssetsFileBytes(std::string_view) override { return std::nullopt; }
    bool CanOpenUrl(std::string_view) override { return false; }

    bool isTablet = false;
    bool isTV = false;
    std::vector<std::string> calls;
    std::shared_ptr<Sdk::IOnGoogleAdIdRead> listener;

private:
    // Notes the method's name and passes the prepared answer through.
    template <typename T>
    T Ask(const char* method, T answer) {
        calls.emplace_back(method);
        return answer;
    }
};

/// Facades over a DeviceBridge, made at their first call.
struct Handset final : Sdk::IActivity {
    std::unique_ptr<Sdk::INativeBridge> NewBridge(std::string_view className) override {
        EXPECT_EQ(className, Device::ShimAndroid::WRAPPER_CLASS);
        auto made = std::make_unique<DeviceBridge>();
        // The caller owns the bridge; this pointer just lets the test reach it and is valid as
        // long as the facade keeps the bridge.
        bridge = made.get();
        return made;
    }

    // Null until the facade's first call, so a test asks something before it follows this pointer.
    DeviceBridge* bridge = nullptr;
    Device::NativeUtilities utilities{*this, "install"};
};

TEST(DeviceShim, AsksEveryMethodItNeedsAndShapesTheAnswers) {
    Handset handset;
    const auto& utilities = handset.utilities;
    EXPECT_EQ(utilities.AppBuildNumber(), "417");
    DeviceBridge& bridge = *handset.bridge;
    EXPECT_EQ(utilities.OperatingSystem(), "Android 34");
    // The vendor id is the install id handed to the facade, not an answer of the bridge.
    EXPECT_EQ(utilities.VendorIdentifier(), "install");

    const struct {
        bool isTablet;
        bool isTV;
        const char* platform;
    } devices[] = {
        {false, false, "Phone"}, {true, false, "Tablet"}, {true, true, "AndroidTV"}, {false, true, "AndroidTV"}};
    for (const auto& kind : devices) {
        bridge.isTablet = kind.isTablet;
        bridge.isTV = kind.isTV;
        bridge.calls.clear();
        EXPECT_EQ(utilities.DevicePlatform(), kind.platform);
        EXPECT_THAT(bridge.calls, testing::ElementsAre("isTablet", "isTV"));
    }

    bridge.calls.clear();
    EXPECT_EQ(utilities.DirectoryPath(Device::Directory::Cache), "/cache");
    // The unknown directory is turned down before the bridge is asked, so just the cache call is
    // recorded.
    EXPECT_EQ(utilities.DirectoryPath(static_cast<Device::Directory>(7)), std::nullopt);
    EXPECT_THAT(bridge.calls, testing::ElementsAre("cacheDirectory"));
    // The bridge has no content for the file, which becomes an exception with the part of the path
    // after "assets/".
    EXPECT_THAT([&] { utilities.AssetsFileContent("/none/base.apk!/assets/Config/x.json"); },
                testing::ThrowsMessage<Device::FileNotFound>(testing::StrEq("Config/x.json")));
}

TEST(DeviceShim, PassesTheAdvertisingIdOnInAnyForm) {
    Handset handset;
    const auto& utilities = handset.utilities;
    std::vector<std::optional<std::string>> answers;
    utilities.AdvertisingIdentifierAsync([&](auto id) { answers.push_back(std::move(id)); });
    const DeviceBridge::Id platformId;
    // The request above was the first call, so the bridge exists by now.
    DeviceBridge& bridge = *handset.bridge;
    bridge.listener->OnGoogleAdIdRead(std::string("text"));
    bridge.listener->OnGoogleAdIdRead(&platformId);
    // The cast picks the platform object form of the answer, and a null object arrives as no id.
    bridge.listener->OnGoogleAdIdRead(static_cast<const Sdk::IPlatformObject*>(nullptr));
    EXPECT_THAT(answers, testing::ElementsAre("text", platformId.ToString(), std::nullopt));

    // Without a callback there is still a listener, and its answer has to be dropped quietly.
    utilities.AdvertisingIdentifierAsync(nullptr);
    EXPECT_NO_THROW(bridge.listener->OnGoogleAdIdRead(&platformId));
}

} // namespace
} // namespace Tolva::Tests
