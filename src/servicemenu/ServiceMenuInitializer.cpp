/*
 * Makes the options at once if the menu is enabled, and otherwise checks again at each update.
 */
#include "servicemenu/ServiceMenuInitializer.h"

#include "contracts/servicemenu/IServiceMenu.h"

namespace Tolva::ServiceMenu {

void ServiceMenuInitializer::Initialize() {
    if (!Check()) {
        menuUpdates = serviceMenu.ServiceMenuUpdated().Subscribe([this] { Check(); });
    }
}

bool ServiceMenuInitializer::Check() {
    if (!serviceMenu.IsMenuEnabled()) {
        return false;
    }
    // Called for its effect of making the object.
    debugMenu.Get();
    menuUpdates.Disconnect();
    return true;
}

} // namespace Tolva::ServiceMenu
