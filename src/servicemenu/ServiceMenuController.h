#pragma once

#include "contracts/servicemenu/IServiceMenu.h"
#include "servicemenu/handshake/HostApplication.h"

namespace Tolva::Engine {
class KeyValueStore;
}

namespace Tolva::ServiceMenu {

/// Keeps the menu's flag. It counts only while the companion is installed; in the editor the menu is always enabled.
class ServiceMenuController final : public IServiceMenu {
public:
    static constexpr std::string_view SERVICE_MENU_ENABLED_KEY = "com.harrowdell.servicemenu.enabled";

    ServiceMenuController(HostApplication hostApplication, const ServiceApplication& serviceApplication,
                          Engine::KeyValueStore& store, bool isEditor);

    bool IsMenuEnabled() const override;
    void SetIsMenuEnabled(bool value);
    bool Handle(std::string_view link) override;
    bool Handle(const Engine::Uri& uri) override { return hostApplication.Handle(uri); }
    const Engine::Event<>& ServiceMenuUpdated() const override { return serviceMenuUpdated; }

private:
    void PerformAction(ServiceMenuAction action);

    HostApplication hostApplication;
    const ServiceApplication& serviceApplication;
    Engine::KeyValueStore& store;
    bool isEditor;
    Engine::Event<> serviceMenuUpdated;
};

} // namespace Tolva::ServiceMenu
