#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Lazy.h"

namespace Tolva::ServiceMenu {

class IServiceMenu;
class ServiceMenuActions;

/// Makes the testers' options the first time the menu is enabled. They and the panel's handle stay for the rest of the
/// run, even if the menu is disabled meanwhile; a launch with the menu disabled has neither.
class ServiceMenuInitializer {
public:
    ServiceMenuInitializer(Engine::Lazy<ServiceMenuActions&>& debugMenu, const IServiceMenu& serviceMenu)
        : debugMenu(debugMenu), serviceMenu(serviceMenu) {}

    void Initialize();

private:
    /// Whether the options are made: once they are, it stops listening.
    bool Check();

    Engine::Lazy<ServiceMenuActions&>& debugMenu;
    const IServiceMenu& serviceMenu;
    Engine::Subscription menuUpdates;
};

} // namespace Tolva::ServiceMenu
