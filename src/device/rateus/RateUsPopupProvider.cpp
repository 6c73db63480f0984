/*
 * Decides, for one completed level, whether to queue the rate popup. The level's position must be
 * in the configured list and not yet in the list of levels that have shown it. A match is recorded
 * and saved before the popup is queued.
 */
#include "device/rateus/RateUsPopupProvider.h"

#include "contracts/core/IPreferences.h"
#include "contracts/device/IRateUsService.h"
#include "contracts/gameplay/ILevelsController.h"
#include "contracts/remoteconfig/IRemoteConfigValues.h"
#include "contracts/remoteconfig/Keys.h"
#include "engine/runtime/Json.h"
#include "screens/popups/UIPopupManager.h"

#include <algorithm>

namespace Tolva::Device {

RateUsPopupProvider::RateUsPopupProvider(const IRateUsService& rateUsService,
                                         const Gameplay::ILevelsController& levelsController,
                                         const RemoteConfig::IRemoteConfigValues& remoteConfig,
                                         Screens::UIPopupManager& popupManager,
                                         Analytics::IAnalyticsTracker& analyticsTracker,
                                         Core::IPreferences& preferences)
    : rateUsService(rateUsService), levelsController(levelsController), remoteConfig(remoteConfig),
      popupManager(popupManager), analyticsTracker(analyticsTracker), preferences(preferences) {}

void RateUsPopupProvider::OnLevelCompleted() {
    if (rateUsService.IsUserRatedApp()) {
        levelCompleted.Disconnect();
        return;
    }
    // A missing configuration value becomes an empty list, which queues nothing.
    const auto levels = remoteConfig.GetValue(RemoteConfig::Keys::LevelsToShowRateUs).value_or(std::vector<int>());
    const int position = levelsController.LevelIndex().position;
    // With levels 5, 10 and 20, position 10 passes the first time and is then recorded; a replay
    // of 10 stops here, and so does 11.
    if (std::ranges::count(levels, position) == 0 || std::ranges::count(rateUsShowedLevels, position) > 0) {
        return;
    }
    rateUsShowedLevels.push_back(position);
    // The whole list is written each time, not just the new position.
    preferences.SetRateUsShowedLevelsJson(Engine::ToText(rateUsShowedLevels));
    popupManager.EnqueuePopup(Screens::UIPopup::RateUs, Screens::QueueType::Single);
}

} // namespace Tolva::Device
