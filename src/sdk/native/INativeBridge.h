#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Sdk {

/// An object that lives on the platform's side.
class IPlatformObject {
public:
    virtual ~IPlatformObject() = default;

    virtual std::string ToString() const = 0;
};

/// Takes the advertising id, as text or as an object that is null when there is no id. Called on the bridge's thread.
class IOnGoogleAdIdRead {
public:
    virtual ~IOnGoogleAdIdRead() = default;

    virtual void OnGoogleAdIdRead(const std::string& id) = 0;
    virtual void OnGoogleAdIdRead(const IPlatformObject* id) = 0;
};

/// The platform's side of the app: device facts that the engine does not offer, and the files of the app's package.
class INativeBridge {
public:
    virtual ~INativeBridge() = default;

    virtual int VersionCode() = 0;
    virtual bool IsTablet() = 0;
    virtual bool IsTV() = 0;
    virtual int SdkVersion() = 0;

    virtual std::optional<std::string> RegionCode() = 0;
    virtual std::string PreferredLanguage() = 0;
    /// A value for an Accept-Language header.
    virtual std::string NetworkAcceptLanguages() = 0;
    virtual std::optional<std::string> TimeZone() = 0;

    virtual std::optional<std::string> GetAndroidId() = 0;
    /// Answers later, if ever.
    virtual void GetGoogleAdId(std::shared_ptr<IOnGoogleAdIdRead> listener) = 0;

    virtual std::string CacheDirectory() = 0;
    virtual std::string ApplicationSupportDirectory() = 0;
    /// Both give nothing for a file that is not in the package.
    virtual std::optional<std::string> AssetsFileContent(std::string_view fileName) = 0;
    virtual std::optional<std::vector<std::uint8_t>> AssetsFileBytes(std::string_view fileName) = 0;

    /// Whether some installed app handles the link.
    virtual bool CanOpenUrl(std::string_view url) = 0;
};

/// The platform's host of the running app.
class IActivity {
public:
    virtual ~IActivity() = default;

    /// Makes an object of the package's bridge class, which must not outlive the activity.
    /// Throws std::runtime_error when the package has no class of that name.
    virtual std::unique_ptr<INativeBridge> NewBridge(std::string_view className) = 0;
};

} // namespace Tolva::Sdk
