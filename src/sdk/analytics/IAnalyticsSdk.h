#pragma once

#include "engine/runtime/Task.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Tolva::Sdk {

enum class DependencyStatus { Available, Unavailable };

constexpr std::string_view Name(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double, std::nullptr_t> value; ///< Null for a text that is missing.
};

/// Names that the analytics service gives a meaning of its own.
namespace StandardAnalytics {
inline constexpr std::string_view EVENT_AD_IMPRESSION = "ad_impression";
inline constexpr std::string_view PARAMETER_AD_SOURCE = "ad_source";
inline constexpr std::string_view PARAMETER_AD_FORMAT = "ad_format";
inline constexpr std::string_view PARAMETER_VALUE = "value";
inline constexpr std::string_view PARAMETER_CURRENCY = "currency";
inline constexpr std::string_view PARAMETER_AD_UNIT_NAME = "ad_unit_name";
inline constexpr std::string_view PARAMETER_AD_PLATFORM = "ad_platform";
} // namespace StandardAnalytics

/// The analytics service. Main thread only; no call holds up a frame.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    /// Starts the service, and says whether it has all that it needs on this device.
    virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;
    virtual void SetAnalyticsStorageConsent(bool granted) = 0;
    /// An empty value clears the property.
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

} // namespace Tolva::Sdk
