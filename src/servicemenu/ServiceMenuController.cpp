/*
 * Joins the stored flag to the handshake: links go to the host application, which calls
 * PerformAction back once an exchange succeeds, and that writes the flag and tells the listeners.
 */
#include "servicemenu/ServiceMenuController.h"

#include "engine/runtime/ErrorLog.h"
#include "engine/storage/KeyValueStore.h"

#include <utility>

namespace Tolva::ServiceMenu {

ServiceMenuController::ServiceMenuController(HostApplication host, const ServiceApplication& serviceApplication,
                                             Engine::KeyValueStore& store, bool isEditor)
    : hostApplication(std::move(host)), serviceApplication(serviceApplication), store(store), isEditor(isEditor) {
    // The callback holds this, so the controller must stay at one address for as long as links are
    // handled.
    hostApplication.SetPerformAction([this](ServiceMenuAction action) { PerformAction(action); });
}

bool ServiceMenuController::IsMenuEnabled() const {
    return isEditor || (store.GetInt(SERVICE_MENU_ENABLED_KEY) != 0 && serviceApplication.IsInstalled());
}

void ServiceMenuController::SetIsMenuEnabled(bool value) {
    store.SetInt(SERVICE_MENU_ENABLED_KEY, value ? 1 : 0);
    // Raised after the write, so a listener that asks IsMenuEnabled sees the new flag.
    serviceMenuUpdated.Raise();
}

bool ServiceMenuController::Handle(std::string_view link) {
    try {
        return Handle(Engine::Uri(link));
    } catch (const std::exception& exception) {
        Engine::ErrorLog::Error(Engine::Describe(exception));
        return false;
    }
}

void ServiceMenuController::PerformAction(ServiceMenuAction action) {
    // Without this test Unknown would count as a request to disable.
    if (action != ServiceMenuAction::Unknown) {
        SetIsMenuEnabled(action == ServiceMenuAction::EnableMenu);
    }
}

} // namespace Tolva::ServiceMenu
