/*
 * Decides at each level load whether to open the shop reminder. A flag worked out in the
 * constructor can make it due on the first load; after that the show count and last shown level in
 * the preferences decide. ShowPopup updates both.
 */
#include "economy/shop/ShopReminderPopupProvider.h"

#include "contracts/core/IPreferences.h"
#include "contracts/gameplay/ILevelsController.h"
#include "economy/shop/ShopCurrencyMigration.h"
#include "screens/popups/UIPopupManager.h"

#include <cstdint>
#include <utility>

namespace Tolva::Economy {
namespace {

constexpr int MAX_SHOWS = 2;
constexpr int FIRST_LEVEL_INDEX = 14;
constexpr int LEVELS_BETWEEN_SHOWS = 15;

} // namespace

// The flag's initializer calls a method that reads preferences and levelsController, so those
// members must stay declared before it. The migration must have run by now, as it is asked only
// here.
ShopReminderPopupProvider::ShopReminderPopupProvider(Core::IPreferences& preferences,
                                                     const Gameplay::ILevelsController& levelsController,
                                                     Screens::UIPopupManager& popupManager,
                                                     const ShopCurrencyMigration& currencyMigration)
    : preferences(preferences), levelsController(levelsController), popupManager(popupManager),
      showPopupOnStart(currencyMigration.IsMigrationOccurredInCurrentSession() && IsReminderPopupIsAbleToShow()) {
    if (HasShowsLeft()) {
        levelLoaded = levelsController.LevelLoaded().Subscribe([this] { OnLevelLoaded(); });
    }
}

void ShopReminderPopupProvider::OnLevelLoaded() {
    // Clearing the flag as it is read limits it to the first load. That show is not checked
    // against the level again.
    const bool isDueOnStart = std::exchange(showPopupOnStart, false);
    if (!isDueOnStart && !HasShowsLeft()) {
        levelLoaded.Disconnect();
    } else if (isDueOnStart || IsReminderPopupIsAbleToShow()) {
        ShowPopup();
    }
}

bool ShopReminderPopupProvider::HasShowsLeft() const {
    return preferences.ShowShopPopupReminderShowCount() < MAX_SHOWS;
}

bool ShopReminderPopupProvider::IsReminderPopupIsAbleToShow() const {
    const std::int64_t level = levelsController.TotalLevelIndex(); // Wide: the stored index may be any int.
    if (preferences.ShowShopPopupReminderShowCount() == 0) {
        return level >= FIRST_LEVEL_INDEX;
    }
    // Counts from the last show: after one at level 14 the next is due at 29. Level 30 gives 16 %
    // 15 = 1, so a missed level is not made up until 44.
    return (level - preferences.ShopPopupReminderLastShowedLevelIndex()) % LEVELS_BETWEEN_SHOWS == 0;
}

void ShopReminderPopupProvider::ShowPopup() {
    // The count and the level index belong together, since a count above zero makes the check rely
    // on the index.
    preferences.SetShowShopPopupReminderShowCount(preferences.ShowShopPopupReminderShowCount() + 1);
    preferences.SetShopPopupReminderLastShowedLevelIndex(levelsController.TotalLevelIndex());
    popupManager.Create(Screens::UIPopup::ShopReminder, true);
}

} // namespace Tolva::Economy
