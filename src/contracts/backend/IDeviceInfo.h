#pragma once

#include "engine/runtime/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Tolva::Backend {

/// A snapshot of the device's identity and locale. Any fact may be absent.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    /// The advertising id.
    virtual std::optional<std::string> Idfa() const = 0;
    /// The vendor id.
    virtual std::optional<std::string> Idfv() const = 0;
    virtual std::optional<std::string> Region() const = 0;
    /// The device's model.
    virtual std::optional<std::string> Device() const = 0;
    virtual std::optional<std::string> AndroidId() const = 0;
    virtual std::optional<std::string> AppVersion() const = 0;
    /// A value for an Accept-Language header.
    virtual std::optional<std::string> AcceptLanguages() const = 0;
    virtual std::optional<std::string> TimeZone() const = 0;
    virtual std::string ToString() const = 0;
};

/// The backend client as the other folders see it: where device snapshots come from.
class IDeviceInfoSource {
public:
    virtual ~IDeviceInfoSource() = default;

    /// A fresh snapshot. It waits for the advertising id, with no time limit.
    virtual Engine::Task<std::shared_ptr<const IDeviceInfo>> GetInfo() = 0;
    /// Starts to refresh the snapshot that backend requests carry, and returns at once.
    virtual void UpdateDeviceInfo() = 0;
};

} // namespace Tolva::Backend
