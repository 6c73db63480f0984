/*
 * Decides when to offer the special level, and shows or queues the popup for it. Two events lead
 * to the decision: the first level load, which looks at the current level number, and each level
 * completion, which looks at the next one. Showing the popup writes down the level number and
 * clears the completed mark, and IsReadyToShow reads both back later.
 */
#include "gameplay/levels/special/SpecialModePopupProvider.h"

#include "contracts/core/IPreferences.h"
#include "contracts/gameplay/ILevelsController.h"
#include "contracts/gameplay/ISpecialModeService.h"
#include "contracts/remoteconfig/IRemoteConfigValues.h"
#include "contracts/remoteconfig/Keys.h"
#include "engine/runtime/Saturating.h"
#include "screens/popups/UIPopupManager.h"

#include <cstdint>

namespace Tolva::Gameplay {

using Screens::UIPopup;

SpecialModePopupProvider::SpecialModePopupProvider(ILevelsController& levelsController,
                                                   Screens::UIPopupManager& popupManager,
                                                   ISpecialModeService& specialModeService,
                                                   const RemoteConfig::IRemoteConfigValues& remoteConfig,
                                                   Core::IPreferences& preferences)
    : levelsController(levelsController), popupManager(popupManager), specialModeService(specialModeService),
      remoteConfig(remoteConfig), preferences(preferences) {
    // Kept apart from the other subscriptions so that it can be disconnected alone after the first
    // load.
    firstLoad = levelsController.LevelLoaded().Subscribe([this] { OnFirstLevelLoaded(); });
    subscriptions += levelsController.LevelCompleted().Subscribe([this] { OnLevelCompleted(); });
    subscriptions += popupManager.PopupShow().Subscribe([this](Screens::UIPopupView& view) { OnPopupShow(view); });
}

bool SpecialModePopupProvider::IsReadyToShow(int levelNumber) const {
    const auto config =
        remoteConfig.GetValue(RemoteConfig::Keys::SpecialModeConfig).value_or(RemoteConfig::SpecialModeConfig());
    if (!config.popupShowingEnabled || !specialModeService.IsReadyToPlay() || levelNumber < config.popupFirstShow) {
        return false;
    }
    // On these levels the offer stands only until the special level is over. This is what brings
    // an unanswered popup back after a restart.
    if (levelNumber == PopupShowedLevel() || levelNumber == config.popupFirstShow) {
        return !specialModeService.IsCurrentLevelCompleted();
    }
    // With a first show at 10 and a frequency of 5, levels 15 and 20 are due, whether or not the
    // last special level was completed. A frequency of 0 means no repeats, and also guards the
    // division. The 64-bit subtraction cannot overflow.
    return config.popupFrequency != 0 &&
           (std::int64_t{levelNumber} - config.popupFirstShow) % config.popupFrequency == 0;
}

void SpecialModePopupProvider::OnFirstLevelLoaded() {
    firstLoad.Disconnect();
    if (IsReadyToShow(levelsController.LevelIndex().position)) {
        popupManager.Create(UIPopup::EnterSpecialLevel, true);
    }
}

void SpecialModePopupProvider::OnLevelCompleted() {
    if (IsReadyToShow(Engine::SaturatingAdd(levelsController.LevelIndex().position, 1))) {
        popupManager.EnqueuePopup(UIPopup::EnterSpecialLevel, Screens::QueueType::Chain);
    }
}

void SpecialModePopupProvider::OnPopupShow(const Screens::UIPopupView& view) {
    // The event comes for other popups too, and those must not touch the special level's record.
    if (view.PopupId() == UIPopup::EnterSpecialLevel) {
        preferences.SetSpecialEnterPopupLastShowedLevel(levelsController.LevelIndex().position);
        specialModeService.MarkCurrentLevelAsNotCompleted();
    }
}

int SpecialModePopupProvider::PopupShowedLevel() const {
    return preferences.SpecialEnterPopupLastShowedLevel();
}

} // namespace Tolva::Gameplay
