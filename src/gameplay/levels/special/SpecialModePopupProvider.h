#pragma once

#include "engine/runtime/Event.h"

namespace Tolva::Core {
class IPreferences;
}

namespace Tolva::RemoteConfig {
class IRemoteConfigValues;
}

namespace Tolva::Screens {
class UIPopupManager;
class UIPopupView;
} // namespace Tolva::Screens

namespace Tolva::Gameplay {

class ILevelsController;
class ISpecialModeService;

/// Invites the player to a special level, at a remotely set cadence: after the level before one that is due, and again
/// at the start of play if the invitation was left unanswered or its level unfinished.
class SpecialModePopupProvider {
public:
    /// Make it before the first level is loaded.
    SpecialModePopupProvider(ILevelsController& levelsController, Screens::UIPopupManager& popupManager,
                             ISpecialModeService& specialModeService,
                             const RemoteConfig::IRemoteConfigValues& remoteConfig, Core::IPreferences& preferences);

    /// Whether an invitation is due before the main level of that 1-based number.
    bool IsReadyToShow(int levelNumber) const;

private:
    void OnFirstLevelLoaded();
    void OnLevelCompleted();
    void OnPopupShow(const Screens::UIPopupView& view);
    int PopupShowedLevel() const;

    ILevelsController& levelsController;
    Screens::UIPopupManager& popupManager;
    ISpecialModeService& specialModeService;
    const RemoteConfig::IRemoteConfigValues& remoteConfig;
    Core::IPreferences& preferences;
    Engine::Subscription firstLoad;
    Engine::Subscriptions subscriptions;
};

} // namespace Tolva::Gameplay
