#pragma once

#include "engine/runtime/Event.h"

#include <vector>

namespace Tolva::Analytics {
class IAnalyticsTracker;
}
namespace Tolva::Core {
class IPreferences;
}
namespace Tolva::Gameplay {
class ILevelsController;
}
namespace Tolva::RemoteConfig {
class IRemoteConfigValues;
}
namespace Tolva::Screens {
class UIPopupManager;
}

namespace Tolva::Device {

class IRateUsService;

/// The rule that queues the rate popup after chosen levels, once each, until the player has rated.
///
/// It is not connected, so no level queues the popup. To connect it, have the constructor keep a subscription of
/// `OnLevelCompleted` in `levelCompleted`, and fill `rateUsShowedLevels` from the preferences.
class RateUsPopupProvider {
public:
    RateUsPopupProvider(const IRateUsService& rateUsService, const Gameplay::ILevelsController& levelsController,
                        const RemoteConfig::IRemoteConfigValues& remoteConfig, Screens::UIPopupManager& popupManager,
                        Analytics::IAnalyticsTracker& analyticsTracker, Core::IPreferences& preferences);

    void OnLevelCompleted();

private:
    const IRateUsService& rateUsService;
    const Gameplay::ILevelsController& levelsController;
    const RemoteConfig::IRemoteConfigValues& remoteConfig;
    Screens::UIPopupManager& popupManager;
    Analytics::IAnalyticsTracker& analyticsTracker;
    Core::IPreferences& preferences;
    std::vector<int> rateUsShowedLevels;
    Engine::Subscription levelCompleted;
};

} // namespace Tolva::Device
