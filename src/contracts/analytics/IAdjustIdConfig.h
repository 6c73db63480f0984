#pragma once

#include <optional>
#include <string>

namespace Tolva::Analytics {

/// Keeps the device id that the attribution SDK assigns, and hands it to the other SDKs.
class IAdjustIdConfig {
public:
    virtual ~IAdjustIdConfig() = default;

    /// Survives restarts; absent until the first id has arrived.
    virtual std::optional<std::string> CachedAdId() const = 0;
    virtual void SetupAdId(const std::string& id) = 0;
    /// Called once the analytics SDK has started.
    virtual void Initialize() = 0;
};

} // namespace Tolva::Analytics
