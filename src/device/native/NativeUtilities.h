#pragma once

#include "device/native/INativeShim.h"

#include <memory>
#include <mutex>
#include <utility>

namespace Tolva::Sdk {
class IActivity;
}

namespace Tolva::Device {

/// The game's one door to device facts that the engine does not offer, and to the files of the app's package.
/// INativeShim describes the operations. Errors of the platform reach the caller.
class NativeUtilities {
public:
    NativeUtilities(Sdk::IActivity& currentActivity, std::string deviceUniqueIdentifier);

    std::string AppBuildNumber() const { return Shim().ApplicationBuildNumber(); }
    std::string DevicePlatform() const { return Shim().DevicePlatform(); }
    std::string OperatingSystem() const { return Shim().OperatingSystem(); }
    int SdkVersion() const { return Shim().SdkVersion(); }
    std::optional<std::string> CurrentLocaleRegionCode() const { return Shim().LocaleCurrentRegionCode(); }
    std::string LocalePreferredLanguage() const { return Shim().LocalePreferredLanguage(); }
    std::string NetworkAcceptLanguages() const { return Shim().NetworkAcceptLanguages(); }
    std::optional<std::string> TimeZoneId() const { return Shim().TimeZoneId(); }
    std::string VendorIdentifier() const { return Shim().VendorIdentifier(); }
    void AdvertisingIdentifierAsync(AdvertisingIdCallback callback) const {
        Shim().AdvertisingIdentifierAsync(std::move(callback));
    }
    std::optional<std::string> RawAndroidId() const { return Shim().RawAndroidId(); }
    std::optional<std::string> DirectoryPath(Directory directory) const { return Shim().DirectoryPath(directory); }
    std::string AssetsFileContent(const std::string& fileName) const { return Shim().AssetsFileContent(fileName); }
    std::vector<std::uint8_t> AssetsFileBytes(const std::string& fileName) const {
        return Shim().AssetsFileBytes(fileName);
    }
    bool CanOpenURL(const std::string& url) const { return Shim().CanOpenURL(url); }
    bool AttachCurrentThread() const { return Shim().AttachCurrentThread(); }
    float ScreenScaleFactor() const { return Shim().ScreenScaleFactor(); }

private:
    /// Made at the first call, from whichever thread.
    const INativeShim& Shim() const;

    Sdk::IActivity& currentActivity;
    std::string deviceUniqueIdentifier;
    mutable std::once_flag shimMade;
    mutable std::unique_ptr<INativeShim> shim;
};

} // namespace Tolva::Device
