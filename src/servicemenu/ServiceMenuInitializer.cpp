#include "servicemenu/ServiceMenuInitializer.h"

#include "contracts/servicemenu/IServiceMenu.h"
#include "sdk/options/IOptionsPanel.h"

namespace Tolva::ServiceMenu {

void ServiceMenuInitializer::Initialize() {
    Check();
    menuUpdates = serviceMenu.ServiceMenuUpdated().Subscribe([this] { Check(); });
}

void ServiceMenuInitializer::Check() {
    const bool isEnabled = serviceMenu.IsMenuEnabled();
    if (isEnabled) {
        debugMenu.Get();
    }
    optionsPanel.SetAvailable(isEnabled);
}

} // namespace Tolva::ServiceMenu
