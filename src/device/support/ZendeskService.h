#pragma once

#include "contracts/device/ISupportService.h"
#include "device/support/SupportSettings.h"
#include "engine/runtime/Task.h"

#include <string>

namespace Tolva::Analytics {
class IAdjustIdConfig;
}
namespace Tolva::Backend {
class IDeviceInfoSource;
}
namespace Tolva::Core {
class IPreferences;
}
namespace Tolva::Engine {
struct HardwareFacts;
}
namespace Tolva::Gameplay {
class ILevelsController;
}

namespace Tolva::Device {

class NativeUtilities;

/// Opens the help desk, and gives each ticket seven hidden fields on the player's build, device, ids and progress.
class ZendeskService final : public ISupportService {
public:
    /// What the hidden fields are made from.
    struct Sources {
        const Analytics::IAdjustIdConfig& adjustIdConfig;
        const Gameplay::ILevelsController& levelsController;
        const Core::IPreferences& preferences;
        Backend::IDeviceInfoSource& deviceInfo;
        const NativeUtilities& native;
        const Engine::HardwareFacts& hardware;
        std::string appVersion;
    };

    ZendeskService(Sdk::IHelpDeskSdk& helpDesk, SupportSettings settings, Sources sources);

    const std::string& ZendeskUrl() const { return settings.androidAccount.url; }
    const std::string& ZendeskAppId() const { return settings.androidAccount.appId; }
    const std::string& ZendeskClientId() const { return settings.androidAccount.clientId; }

    const Engine::Event<>& Opened() const override { return opened; }
    const Engine::Event<>& Closed() const override { return closed; }
    /// The screen does not wait for the fields, which come when the device has given its advertising id.
    void OpenSupport() override;

private:
    Engine::Task<> AddZendeskFields();
    void AddAdjustIdToZendeskUI();
    Engine::Task<> ShowScreen();

    Sdk::IHelpDeskSdk& helpDesk;
    SupportSettings settings;
    Sources sources;
    Engine::Event<> opened;
    Engine::Event<> closed;
    Engine::TaskScope tasks;
};

} // namespace Tolva::Device
