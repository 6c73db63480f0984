#pragma once

#include "contracts/core/IPreferences.h"
#include "device/pushes/PushServiceBase.h"

namespace Tolva::Device {

/// Keeps the pending list in the preferences, as JSON. A damaged list counts as empty.
class BasicPushService final : public PushServiceBase {
public:
    BasicPushService(Core::IPreferences& preferences, Sdk::INotificationSdk& notifications, const Engine::Clock& clock,
                     int sdkVersion);

    void LoadPendingPushes() override;
    void SavePendingPushes() override;

private:
    std::vector<PendingPushData>& PendingPushes() override { return pendingPushes; }

    Core::IPreferences& preferences;
    std::vector<PendingPushData> pendingPushes;
};

} // namespace Tolva::Device
