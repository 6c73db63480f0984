#pragma once

#include "engine/runtime/Event.h"

namespace Tolva::Sdk {
class IOptionsPanel;
}

namespace Tolva::ServiceMenu {
class IServiceMenu;
}

namespace Tolva::Economy {

class IShopService;

/// Adds the shop's two options to the testers' panel, once, as soon as the service menu is enabled.
class ShopServiceMenuAction {
public:
    ShopServiceMenuAction(IShopService& shopService, const ServiceMenu::IServiceMenu& serviceMenu,
                          Sdk::IOptionsPanel& optionsPanel);

private:
    void AddOptionsIfEnabled();

    IShopService& shopService;
    const ServiceMenu::IServiceMenu& serviceMenu;
    Sdk::IOptionsPanel& optionsPanel;
    Engine::Subscription menuUpdates;
    Engine::Subscriptions options;
};

} // namespace Tolva::Economy
