#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tolva::Device {

enum class Directory { Cache = 0, ApplicationSupport = 1 };

using AdvertisingIdCallback = std::function<void(std::optional<std::string>)>;

/// Its message is the file's name.
class FileNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One platform's answers to NativeUtilities.
class INativeShim {
public:
    virtual ~INativeShim() = default;

    virtual std::string ApplicationBuildNumber() const = 0;
    /// "Phone", "Tablet" or "AndroidTV".
    virtual std::string DevicePlatform() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual int SdkVersion() const = 0;
    virtual std::optional<std::string> LocaleCurrentRegionCode() const = 0;
    virtual std::string LocalePreferredLanguage() const = 0;
    /// A value for an Accept-Language header.
    virtual std::string NetworkAcceptLanguages() const = 0;
    virtual std::optional<std::string> TimeZoneId() const = 0;
    virtual std::string VendorIdentifier() const = 0;
    /// The callback may be empty. It runs on any thread, and never if the platform does not answer.
    virtual void AdvertisingIdentifierAsync(AdvertisingIdCallback callback) const = 0;
    virtual std::optional<std::string> RawAndroidId() const = 0;
    virtual std::optional<std::string> DirectoryPath(Directory directory) const = 0;
    /// The file at that path on disk, else the one in the app's package. Throws FileNotFound when there is neither.
    virtual std::string AssetsFileContent(const std::string& fileName) const = 0;
    virtual std::vector<std::uint8_t> AssetsFileBytes(const std::string& fileName) const = 0;
    /// Whether some installed app handles the link.
    virtual bool CanOpenURL(const std::string& url) const = 0;
    virtual bool AttachCurrentThread() const = 0;
    virtual float ScreenScaleFactor() const = 0;
};

} // namespace Tolva::Device
