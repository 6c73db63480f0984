#pragma once

#include "servicemenu/handshake/ApplicationUris.h"
#include "servicemenu/handshake/ServiceRequestSubscriber.h"

#include <optional>
#include <string>

namespace Tolva::Device {
class NativeUtilities;
}

namespace Tolva::Engine {
class ISystem;
}

namespace Tolva::ServiceMenu {

/// The testers' companion app, as the game reaches it.
class ServiceApplication {
public:
    ServiceApplication(const Device::NativeUtilities& nativeUtilities, Engine::ISystem& system,
                       const ServiceMenuSettings& settings)
        : nativeUtilities(nativeUtilities), system(system), subscriber(settings.proofText) {}

    const ApplicationInfo& Info() const { return info; }

    /// Sends the companion a fresh key, and gives the token that it must answer with. Nothing when none was sent.
    std::optional<std::string> Subscribe(ServiceMenuAction action, const ApplicationInfo& host) const;
    bool IsInstalled() const;

private:
    ApplicationInfo info{"Service Menu", "com.harrowdell.servicemenu"};
    const Device::NativeUtilities& nativeUtilities;
    Engine::ISystem& system;
    ServiceRequestSubscriber subscriber;
};

} // namespace Tolva::ServiceMenu
