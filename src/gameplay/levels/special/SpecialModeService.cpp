/*
 * Switches the game between its default and special types, and tracks the special level through
 * two stored flags, completed and in progress. Loading a special level sets the second;
 * completing, skipping or leaving it sets the first and clears the second. Since the flags live in
 * the preferences, they can be read again after a restart.
 */
#include "gameplay/levels/special/SpecialModeService.h"

#include "contracts/core/IPreferences.h"
#include "contracts/gameplay/IGameTypeController.h"
#include "contracts/gameplay/ILevelsController.h"
#include "contracts/gameplay/ISpecialLevelsController.h"

namespace Tolva::Gameplay {

SpecialModeService::SpecialModeService(ISpecialLevelsController& specialLevelsController,
                                       IGameTypeController& gameTypeController, ILevelsController& levelsController,
                                       Core::IPreferences& preferences)
    : specialLevelsController(specialLevelsController), gameTypeController(gameTypeController),
      levelsController(levelsController), preferences(preferences) {
    // The capture refers to the preferences object itself, so it stays valid after the constructor
    // returns.
    subscriptions += specialLevelsController.LevelLoaded().Subscribe(
        [&preferences] { preferences.SetIsSpecialLevelInProgress(true); });
    subscriptions += specialLevelsController.LevelCompleted().Subscribe([this] { MarkCurrentLevelAsOver(); });
}

LevelLayoutType SpecialModeService::LevelLayoutType() const {
    return specialLevelsController.CurrentLayoutType();
}

bool SpecialModeService::IsLevelInProgress() const {
    return preferences.IsSpecialLevelInProgress();
}

bool SpecialModeService::IsCurrentLevelCompleted() const {
    return preferences.IsCurrentSpecialLevelCompleted();
}

bool SpecialModeService::IsReadyToPlay() const {
    return gameTypeController.CurrentType() == GameType::Default;
}

void SpecialModeService::SkipLevel() {
    specialLevelsController.SkipLevel();
    // Marked after the skip, so that the flags end up this way even if skipping itself reports a
    // level as loaded.
    MarkCurrentLevelAsOver();
}

void SpecialModeService::Play() {
    MarkCurrentLevelAsNotCompleted();
    // Cleared before the load, because the LevelLoaded handler sets it again.
    preferences.SetIsSpecialLevelInProgress(false);
    gameTypeController.SetGameType(GameType::Special);
    levelsController.LoadLevel();
}

void SpecialModeService::MarkCurrentLevelAsNotCompleted() {
    preferences.SetIsCurrentSpecialLevelCompleted(false);
}

void SpecialModeService::Exit() {
    MarkCurrentLevelAsOver();
    gameTypeController.SetGameType(GameType::Default);
    levelsController.LoadLevel();
}

// Completed here means done with, not won: a skipped or abandoned level counts too, so the popup
// does not offer it again for the same level number.
void SpecialModeService::MarkCurrentLevelAsOver() {
    preferences.SetIsCurrentSpecialLevelCompleted(true);
    preferences.SetIsSpecialLevelInProgress(false);
}

} // namespace Tolva::Gameplay
