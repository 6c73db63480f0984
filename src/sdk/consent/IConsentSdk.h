#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Sdk {

enum class ConsentState { Unknown, NotRequired, Required, Obtained };

constexpr std::string_view Name(ConsentState state) {
    switch (state) {
    case ConsentState::NotRequired:
        return "NotRequired";
    case ConsentState::Required:
        return "Required";
    case ConsentState::Obtained:
        return "Obtained";
    default:
        return "Unknown";
    }
}

enum class DebugGeography { Disabled, Eea };

struct ConsentRequestParameters {
    /// Where the listed test devices pretend to be. It has no effect on any other device.
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
    bool tagForUnderAgeOfConsent = false;
};

struct ConsentError {
    int code = 0;
    std::string message;
};

/// The consent-management service. It remembers the player's answer across launches.
class IConsentSdk {
public:
    /// Called once, later and on another thread.
    using Handler = std::function<void(const std::optional<ConsentError>&)>;

    virtual ~IConsentSdk() = default;

    virtual void SetRaiseAdEventsOnMainThread(bool value) = 0;
    /// Finds out whether this player must be asked. The state is Unknown until that has succeeded.
    virtual void Update(const ConsentRequestParameters& parameters, Handler onCompleted) = 0;
    virtual ConsentState State() const = 0;
    /// True when no consent is required or the player has agreed.
    virtual bool CanRequestAds() const = 0;
    virtual void LoadAndShowConsentFormIfRequired(Handler onDismissed) = 0;
    /// Forgets the player's answer.
    virtual void Reset() = 0;
};

} // namespace Tolva::Sdk
