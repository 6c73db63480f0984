/*
 * Declares the Android side of INativeShim. Simple questions go straight to the bridge object,
 * which is made from the activity at construction and kept; a few answers are fixed, and the
 * vendor identifier is the text given to the constructor.
 */
#pragma once

#include "device/native/INativeShim.h"
#include "sdk/native/INativeBridge.h"

#include <memory>

namespace Tolva::Device {

/// Asks the bridge class of the app's package.
class ShimAndroid final : public INativeShim {
public:
    // Full name of the class behind the bridge; it must follow any rename of that class or its
    // package.
    static constexpr const char* WRAPPER_CLASS = "com.harrowdell.mobile.utilities.NativeBridge";

    ShimAndroid(Sdk::IActivity& currentActivity, std::string deviceUniqueIdentifier);

    std::string ApplicationBuildNumber() const override;
    std::string DevicePlatform() const override;
    std::string OperatingSystem() const override;
    int SdkVersion() const override { return bridge->SdkVersion(); }
    std::optional<std::string> LocaleCurrentRegionCode() const override { return bridge->RegionCode(); }
    std::string LocalePreferredLanguage() const override { return bridge->PreferredLanguage(); }
    std::string NetworkAcceptLanguages() const override { return bridge->NetworkAcceptLanguages(); }
    std::optional<std::string> TimeZoneId() const override { return bridge->TimeZone(); }
    std::string VendorIdentifier() const override { return deviceUniqueIdentifier; }
    void AdvertisingIdentifierAsync(AdvertisingIdCallback callback) const override;
    std::optional<std::string> RawAndroidId() const override { return bridge->GetAndroidId(); }
    std::optional<std::string> DirectoryPath(Directory directory) const override;
    std::string AssetsFileContent(const std::string& fileName) const override;
    std::vector<std::uint8_t> AssetsFileBytes(const std::string& fileName) const override;
    bool CanOpenURL(const std::string& url) const override { return bridge->CanOpenUrl(url); }
    bool AttachCurrentThread() const override { return false; }
    float ScreenScaleFactor() const override { return 1.0f; }

private:
    // Only declared here; its definition is in the source file, beside the one method that makes
    // it.
    class GoogleAdIdReadListener;

    // The const methods can call any bridge method through this pointer, as their const covers the
    // pointer and not the bridge.
    std::unique_ptr<Sdk::INativeBridge> bridge;
    std::string deviceUniqueIdentifier;
};

} // namespace Tolva::Device
