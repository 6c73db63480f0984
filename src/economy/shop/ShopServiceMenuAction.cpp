/*
 * Adds two test buttons, one for gold and one for unlocking the items, to the options panel once
 * the service menu is enabled.
 */
#include "economy/shop/ShopServiceMenuAction.h"

#include "contracts/economy/IShopService.h"
#include "contracts/servicemenu/IServiceMenu.h"
#include "sdk/options/IOptionsPanel.h"

namespace Tolva::Economy {
namespace {

constexpr const char* CATEGORY = "Skins";
// The button's label spells out this amount as text, so change both together.
constexpr double TESTER_GOLD = 1000;

} // namespace

ShopServiceMenuAction::ShopServiceMenuAction(IShopService& shopService, const ServiceMenu::IServiceMenu& serviceMenu,
                                             Sdk::IOptionsPanel& optionsPanel)
    : shopService(shopService), serviceMenu(serviceMenu), optionsPanel(optionsPanel),
      menuUpdates(serviceMenu.ServiceMenuUpdated().Subscribe([this] { AddOptionsIfEnabled(); })) {
    // The menu may be enabled already, with no update to follow. The subscription comes first
    // because this call may end it.
    AddOptionsIfEnabled();
}

void ShopServiceMenuAction::AddOptionsIfEnabled() {
    if (!serviceMenu.IsMenuEnabled()) {
        return;
    }
    const Sdk::ButtonOption addGold{[this] { shopService.AddBalance(TESTER_GOLD, BalanceReasons::SERVICE_MENU); }};
    const Sdk::ButtonOption unlockAll{[this] { shopService.UnlockAllItems(); }};
    options += optionsPanel.AddOption({"Add 1000 gold", CATEGORY, addGold});
    options += optionsPanel.AddOption({"Unlock all skins", CATEGORY, unlockAll});
    // Ends the subscription once the options are in, so a later update cannot add them twice.
    menuUpdates.Disconnect();
}

} // namespace Tolva::Economy
