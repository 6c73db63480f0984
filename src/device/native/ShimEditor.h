/*
 * Declares an INativeShim that needs no device: constants answer many questions, the constructor's
 * two texts give the operating system and the data directory, and files are read from disk.
 */
#pragma once

#include "device/native/INativeShim.h"

namespace Tolva::Device {

/// Fixed answers, for a run without a bridge.
class ShimEditor final : public INativeShim {
public:
    static constexpr const char* IDFV_PLACEHOLDER = "00000000-0000-0000-0000-000000000000";

    ShimEditor(std::string operatingSystem, std::string persistentDataPath);

    std::string ApplicationBuildNumber() const override { return "unknown"; }
    // A value beside the three that INativeShim lists, so code that branches on the platform must
    // allow for it.
    std::string DevicePlatform() const override { return "Desktop"; }
    std::string OperatingSystem() const override { return operatingSystem; }
    int SdkVersion() const override { return 1; }
    std::optional<std::string> LocaleCurrentRegionCode() const override { return "US"; }
    std::string LocalePreferredLanguage() const override { return "en"; }
    std::string NetworkAcceptLanguages() const override { return "en-US;q=1"; }
    std::optional<std::string> TimeZoneId() const override { return std::nullopt; }
    // The same on every machine, so it cannot tell installations apart.
    std::string VendorIdentifier() const override { return IDFV_PLACEHOLDER; }
    void AdvertisingIdentifierAsync(AdvertisingIdCallback callback) const override;
    std::optional<std::string> RawAndroidId() const override { return std::nullopt; }
    std::optional<std::string> DirectoryPath(Directory directory) const override;
    std::string AssetsFileContent(const std::string& fileName) const override;
    std::vector<std::uint8_t> AssetsFileBytes(const std::string& fileName) const override;
    // Accepts any text without a look at it, so a run with this shim does not show whether a link
    // has a handler.
    bool CanOpenURL(const std::string&) const override { return true; }
    bool AttachCurrentThread() const override { return false; }
    float ScreenScaleFactor() const override { return 1.0f; }

private:
    std::string operatingSystem;
    std::string persistentDataPath;
};

} // namespace Tolva::Device
