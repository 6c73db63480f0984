#pragma once

#include "engine/runtime/Event.h"

namespace Tolva::Core {
class IPreferences;
}

namespace Tolva::Gameplay {
class ILevelsController;
}

namespace Tolva::Screens {
class UIPopupManager;
}

namespace Tolva::Economy {

class ShopCurrencyMigration;

/// Opens the popup that points at the shop, as a level loads, at most twice in the game's life.
class ShopReminderPopupProvider {
public:
    ShopReminderPopupProvider(Core::IPreferences& preferences, const Gameplay::ILevelsController& levelsController,
                              Screens::UIPopupManager& popupManager, const ShopCurrencyMigration& currencyMigration);

private:
    void OnLevelLoaded();
    bool HasShowsLeft() const;
    bool IsReminderPopupIsAbleToShow() const;
    void ShowPopup();

    Core::IPreferences& preferences;
    const Gameplay::ILevelsController& levelsController;
    Screens::UIPopupManager& popupManager;
    bool showPopupOnStart; // The player has just been given coins for past levels.
    Engine::Subscription levelLoaded;
};

} // namespace Tolva::Economy
