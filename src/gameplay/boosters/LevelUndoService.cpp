/*
 * Takes back a step of the current level's history for one unit of stored stock, or shows a
 * rewarded ad when no unit is available. UndoLeft also writes the initial amount from the remote
 * config when no stock is stored yet, so AddAvailableCount builds on that amount. The event tells
 * listeners that the stock may have changed.
 */
#include "gameplay/boosters/LevelUndoService.h"

#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/IAdsPresenter.h"
#include "contracts/core/IPreferences.h"
#include "contracts/gameplay/ILevelModel.h"
#include "contracts/gameplay/ILevelsController.h"
#include "contracts/remoteconfig/IAppRemoteConfig.h"
#include "gameplay/boosters/Stock.h"

namespace Tolva::Gameplay {

LevelUndoService::LevelUndoService(ILevelsController& levelsController, Ads::IAdsPresenter& adsPresenter,
                                   const RemoteConfig::IAppRemoteConfig& remoteConfig, Core::IPreferences& preferences)
    : levelsController(levelsController), adsPresenter(adsPresenter), remoteConfig(remoteConfig),
      preferences(preferences) {}

bool LevelUndoService::IsUndoAvailable() const {
    return preferences.UndoLeftCount().value_or(0) > 0;
}

int LevelUndoService::UndoLeft() const {
    // A stored 0 is a value too, so a spent stock isn't filled again from the initial amount.
    if (const std::optional<int> stock = preferences.UndoLeftCount()) {
        return *stock;
    }
    preferences.SetUndoLeftCount(remoteConfig.InitialUndoSteps());
    return remoteConfig.InitialUndoSteps();
}

int LevelUndoService::UndoCountForAd() const {
    return remoteConfig.UndoSteps();
}

void LevelUndoService::AddAvailableCount(int count) {
    preferences.SetUndoLeftCount(StockAfterAdding(UndoLeft(), count));
    undoStateChanged.Raise();
}

Engine::Task<> LevelUndoService::UndoAsync() {
    if (IsUndoAvailable()) {
        ILevelModel* level = levelsController.CurrentLevel();
        // With nothing to undo, no unit is spent and no event is raised.
        if (level == nullptr || !level->History().CanUndo()) {
            co_return;
        }
        level->Deselect();
        level->History().Undo();
        preferences.SetUndoLeftCount(UndoLeft() - 1);
    } else {
        auto ad = Ads::LoadAndShowRewardedAdAsync(adsPresenter, Ads::AdPlacements::ADD_UNDO_STEPS_PLACEMENT);
        const Ads::AdCallbackResult result = co_await ad;
        if (result.success) {
            // The ad grants units but undoes nothing itself; that takes another call.
            preferences.SetUndoLeftCount(UndoCountForAd());
        }
    }
    undoStateChanged.Raise();
}

} // namespace Tolva::Gameplay
