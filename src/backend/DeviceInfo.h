#pragma once

#include "contracts/backend/IDeviceInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace Tolva::Engine {
struct ApplicationInfo;
class ISystem;
class Runtime;
} // namespace Tolva::Engine

namespace Tolva::Device {
class NativeUtilities;
}

namespace Tolva::Backend {

/// Where the backend's classes learn about the application and the device.
struct Platform {
    const Engine::ApplicationInfo& application;
    const Engine::ISystem& system;
    const Device::NativeUtilities& native;
    Engine::Runtime& runtime;
};

class DeviceInfo final : public IDeviceInfo {
public:
    /// A fresh snapshot. It never finishes if the native bridge never gives its answer on the advertising id.
    static Engine::Task<std::shared_ptr<const IDeviceInfo>> GetInfo(Platform platform);

    std::optional<std::string> Idfa() const override { return idfa; }
    std::optional<std::string> Idfv() const override { return idfv; }
    std::optional<std::string> Region() const override { return region; }
    std::optional<std::string> Device() const override { return device; }
    std::optional<std::string> AndroidId() const override { return androidId; }
    std::optional<std::string> AppVersion() const override { return appVersion; }
    std::optional<std::string> AcceptLanguages() const override { return acceptLanguages; }
    std::optional<std::string> TimeZone() const override { return timeZone; }
    std::string ToString() const override;

private:
    std::optional<std::string> idfv;
    std::optional<std::string> region;
    std::optional<std::string> device;
    std::optional<std::string> idfa;
    std::optional<std::string> androidId;
    std::optional<std::string> appVersion;
    std::optional<std::string> acceptLanguages;
    std::optional<std::string> timeZone;
};

} // namespace Tolva::Backend
