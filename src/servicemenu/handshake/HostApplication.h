#pragma once

#include "servicemenu/handshake/ServiceApplication.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Tolva::ServiceMenu {

/// The game's side of the handshake. An action link starts an exchange; the next link ends it, and has the action
/// performed only if it carries the token for that exchange's key.
class HostApplication {
public:
    HostApplication(ApplicationInfo info, const ServiceApplication& serviceApplication)
        : info(std::move(info)), serviceApplication(serviceApplication) {}

    const ApplicationInfo& Info() const { return info; }
    void SetPerformAction(std::function<void(ServiceMenuAction)> callback) { performAction = std::move(callback); }

    /// True for an action link, whether or not it led anywhere. An error goes to the error log and gives false.
    bool Handle(const Engine::Uri& uri);

private:
    ApplicationInfo info;
    const ServiceApplication& serviceApplication;
    std::optional<std::string> expectedToken;
    std::function<void(ServiceMenuAction)> performAction;
};

} // namespace Tolva::ServiceMenu
