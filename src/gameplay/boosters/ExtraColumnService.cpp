/*
 * Adds items to the current level's extra column, paid for from the stored stock or by a rewarded
 * ad. The level is looked up anew on each call and not kept, so the counts follow a change of
 * level, and the subscription to loaded levels tells listeners to read them again. AddItemAsync is
 * the main path; it ends in PerformAddItem, which needs a current level.
 */
#include "gameplay/boosters/ExtraColumnService.h"

#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/IAdsPresenter.h"
#include "contracts/core/IPreferences.h"
#include "contracts/device/IFeedbackService.h"
#include "contracts/device/ISoundService.h"
#include "contracts/gameplay/ILevelModel.h"
#include "contracts/gameplay/ILevelsController.h"
#include "gameplay/boosters/Stock.h"

namespace Tolva::Gameplay {

ExtraColumnService::ExtraColumnService(ILevelsController& levelsController, Core::IPreferences& preferences,
                                       Ads::IAdsPresenter& adsPresenter, Device::ISoundService& soundService,
                                       Device::IFeedbackService& feedbackService)
    : levelsController(levelsController), preferences(preferences), adsPresenter(adsPresenter),
      soundService(soundService), feedbackService(feedbackService),
      levelLoadedSubscription(levelsController.LevelLoaded().Subscribe([this] { extraColumnStateChanged.Raise(); })) {}

// The stock in the preferences, which outlasts a level; ExtraItemsCount asks the current level
// instead.
int ExtraColumnService::ExtraItemsLeft() const {
    return preferences.ExtraItemsCount();
}

int ExtraColumnService::ExtraItemsCount() const {
    const ILevelModel* level = levelsController.CurrentLevel();
    return level ? level->ExtraItemsCount() : 0;
}

int ExtraColumnService::ExtraMaxItemsCount() const {
    const ILevelModel* level = levelsController.CurrentLevel();
    return level ? level->ExtraMaxItemsCount() : 0;
}

bool ExtraColumnService::IsExtraItemsAvailable() const {
    const ILevelModel* level = levelsController.CurrentLevel();
    return level && level->ExtraItemsAvailable() > 0;
}

void ExtraColumnService::AddAvailableCount(int count) {
    preferences.SetExtraItemsCount(StockAfterAdding(ExtraItemsLeft(), count));
    extraColumnStateChanged.Raise();
}

Engine::Task<> ExtraColumnService::AddItemAsync() {
    // This also ensures that there is a current level, which PerformAddItem uses without a check.
    if (!IsExtraItemsAvailable()) {
        co_return;
    }
    if (const int stock = ExtraItemsLeft(); stock > 0) {
        PerformAddItem();
        preferences.SetExtraItemsCount(stock - 1);
    } else {
        // The ad pays for the item directly, so the stock isn't touched on this path.
        auto ad = Ads::LoadAndShowRewardedAdAsync(adsPresenter, Ads::AdPlacements::ADD_ITEM_STEPS_PLACEMENT);
        const Ads::AdCallbackResult result = co_await ad;
        // Another level may have been loaded while the ad played.
        if (result.success && IsExtraItemsAvailable()) {
            PerformAddItem();
        }
    }
    // Reached after an unsuccessful ad too, but not after the early return above.
    extraColumnStateChanged.Raise();
}

void ExtraColumnService::PerformAddItem() {
    levelsController.CurrentLevel()->AddItem();
    soundService.Play(Device::Sound::ExtraItemAdded);
    feedbackService.Feedback(Device::Feedback::ExtraItemAdded);
}

} // namespace Tolva::Gameplay
