/*
 * Answers device questions through the bridge, adding text formats, a choice of platform name and
 * a file lookup in two steps. The lookup tries the path on disk first, then reduces it to a name
 * within the package's assets and asks the bridge. The advertising id comes back through a
 * listener that passes it to the caller's callback.
 */
#include "device/native/ShimAndroid.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <filesystem>
#include <string_view>
#include <utility>

namespace Tolva::Device {
namespace {

// The error code overload keeps a path that cannot be examined from throwing; it counts as not on
// disk, as does a directory.
bool IsOnDisk(const std::string& fileName) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(fileName, ignored);
}

/// Turns a path into the app's archive into the path within its assets folder.
std::string NameInPackage(const std::string& fileName) {
    // "base.apk!/assets/levels/1.json" becomes "levels/1.json". A name without the marker is
    // passed on as it is.
    constexpr std::string_view ASSETS_FOLDER = "!/assets/";
    const std::size_t found = fileName.find(ASSETS_FOLDER);
    return found == std::string::npos ? fileName : fileName.substr(found + ASSETS_FOLDER.size());
}

// An empty optional from the bridge becomes the exception that INativeShim promises, with the name
// within the package as its message.
template <typename Content>
Content Required(std::optional<Content> content, const std::string& name) {
    if (!content) {
        throw FileNotFound(name);
    }
    return std::move(*content);
}

} // namespace

// The two overloads take the id as text or as a platform object; a null object reaches the
// callback as no value. An empty callback is skipped, as calling it would throw.
class ShimAndroid::GoogleAdIdReadListener final : public Sdk::IOnGoogleAdIdRead {
public:
    explicit GoogleAdIdReadListener(AdvertisingIdCallback callback) : callback(std::move(callback)) {}

    void OnGoogleAdIdRead(const std::string& id) override {
        if (callback) {
            callback(id);
        }
    }

    void OnGoogleAdIdRead(const Sdk::IPlatformObject* id) override {
        if (callback) {
            callback(id == nullptr ? std::nullopt : std::optional(id->ToString()));
        }
    }

private:
    AdvertisingIdCallback callback;
};

ShimAndroid::ShimAndroid(Sdk::IActivity& currentActivity, std::string deviceUniqueIdentifier)
    : bridge(currentActivity.NewBridge(WRAPPER_CLASS)), deviceUniqueIdentifier(std::move(deviceUniqueIdentifier)) {}

std::string ShimAndroid::ApplicationBuildNumber() const {
    return fmt::format("{0}", bridge->VersionCode());
}

std::string ShimAndroid::DevicePlatform() const {
    const bool isTablet = bridge->IsTablet();
    // A television wins over a tablet, so a device that reports both is "AndroidTV".
    if (bridge->IsTV()) {
        return "AndroidTV";
    }
    return isTablet ? "Tablet" : "Phone";
}

std::string ShimAndroid::OperatingSystem() const {
    return fmt::format("Android {0}", bridge->SdkVersion());
}

void ShimAndroid::AdvertisingIdentifierAsync(AdvertisingIdCallback callback) const {
    bridge->GetGoogleAdId(std::make_shared<GoogleAdIdReadListener>(std::move(callback)));
}

std::optional<std::string> ShimAndroid::DirectoryPath(Directory directory) const {
    switch (directory) {
    case Directory::Cache:
        return bridge->CacheDirectory();
    case Directory::ApplicationSupport:
        return bridge->ApplicationSupportDirectory();
    }
    return std::nullopt;
}

std::string ShimAndroid::AssetsFileContent(const std::string& fileName) const {
    if (IsOnDisk(fileName)) {
        return Engine::ReadFile(fileName);
    }
    const std::string name = NameInPackage(fileName);
    return Required(bridge->AssetsFileContent(name), name);
}

std::vector<std::uint8_t> ShimAndroid::AssetsFileBytes(const std::string& fileName) const {
    if (IsOnDisk(fileName)) {
        const std::string content = Engine::ReadFile(fileName);
        return {content.begin(), content.end()};
    }
    const std::string name = NameInPackage(fileName);
    return Required(bridge->AssetsFileBytes(name), name);
}

} // namespace Tolva::Device
