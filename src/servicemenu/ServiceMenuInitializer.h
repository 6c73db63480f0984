#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Lazy.h"

namespace Tolva::Sdk {
class IOptionsPanel;
}

namespace Tolva::ServiceMenu {

class IServiceMenu;
class ServiceMenuActions;

/// Makes the testers' options the first time the menu is enabled. They stay for the rest of the run, but the panel's
/// handle is there only while the menu is enabled.
class ServiceMenuInitializer {
public:
    ServiceMenuInitializer(Engine::Lazy<ServiceMenuActions&>& debugMenu, const IServiceMenu& serviceMenu,
                           Sdk::IOptionsPanel& optionsPanel)
        : debugMenu(debugMenu), serviceMenu(serviceMenu), optionsPanel(optionsPanel) {}

    void Initialize();

private:
    void Check();

    Engine::Lazy<ServiceMenuActions&>& debugMenu;
    const IServiceMenu& serviceMenu;
    Sdk::IOptionsPanel& optionsPanel;
    Engine::Subscription menuUpdates;
};

} // namespace Tolva::ServiceMenu
