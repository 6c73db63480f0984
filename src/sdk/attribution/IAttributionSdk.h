#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tolva::Sdk {

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    /// Both may be called on any thread, until the service is destroyed.
    std::function<void()> sessionSucceeded;
    std::function<void()> attributionChanged;
};

/// Names and texts, in the order added.
using CallbackParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct AttributionEvent {
    std::string token;
    CallbackParameters callbackParameters;
};

struct AttributionAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::optional<std::string> adUnit;
    std::optional<std::string> placement;
    CallbackParameters callbackParameters;
};

/// The attribution service. Main thread only, except where it says otherwise.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start(AttributionConfig config) = 0;
    /// The id that the service has given this device; empty until it has one. Any thread may ask.
    virtual std::string Adid() const = 0;
    /// The answer to the system's tracking prompt: 0 before it, above 0 after it, and -1 where there is no such prompt.
    virtual int AppTrackingAuthorizationStatus() const { return -1; }
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    virtual void TrackMeasurementConsent(bool hasConsent) = 0;
    virtual void TrackThirdPartySharing(bool isEnabled) = 0;
};

} // namespace Tolva::Sdk
