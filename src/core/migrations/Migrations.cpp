/*
 * Applies one-time changes to a player's saved settings. Each constructor settles the id from
 * which the base builds the marker's key, and `Run` reaches `Migration` only while that marker is
 * missing. The body runs inside the same commit as the marker's write.
 */
#include "core/migrations/Migrations.h"

#include "contracts/core/Constants.h"
#include "contracts/core/PreferenceKeys.h"
#include "engine/runtime/Saturating.h"

#include <algorithm>

namespace Tolva::Core {

// Each version has a key of its own: "1.2" gives `migrations.app_version_updated_to_1.2`.
AppVersionMigration::AppVersionMigration(IPrefsPersistence& persistence, const std::string& appVersion)
    : MigrationBase(persistence, "app_version_updated_to_" + appVersion) {}

UndoInitialCountMigration::UndoInitialCountMigration(IPrefsPersistence& persistence, IPreferences& preferences)
    : MigrationBase(persistence, "not_used_undo_fix"), preferences(preferences) {}

void UndoInitialCountMigration::Migration() {
    // Tests for a missing count, not for zero: a player who has used up the stock, with 0 stored,
    // gets nothing.
    if (preferences.IsUpdateFromOldVersion() && !preferences.UndoLeftCount()) {
        preferences.SetUndoLeftCount(Constants::INITIAL_UNDO_STEPS);
    }
}

VibrationInitialValueMigration::VibrationInitialValueMigration(IPrefsPersistence& persistence,
                                                               IPreferences& preferences,
                                                               Device::IFeedbackService& feedbackService)
    : MigrationBase(persistence, "vibration_default_value_before_separation"), persistence(persistence),
      preferences(preferences), feedbackService(feedbackService) {}

void VibrationInitialValueMigration::Migration() {
    // Only the missing key shows that the player never chose, since `IsVibroEnabled` fills the gap
    // with a default.
    const bool hadOldDefault =
        preferences.IsUpdateFromOldVersion() && !persistence.HasKey(PreferenceKeys::VIBRO_ENABLED_KEY);
    feedbackService.SetIsEnabled(hadOldDefault ? PREVIOUS_VERSION_DEFAULT_VALUE : preferences.IsVibroEnabled());
}

// The id is misspelt, and must stay so: corrected, it would count every player's levels again.
LevelsCompletedStatsMigration::LevelsCompletedStatsMigration(IPrefsPersistence& persistence, IPreferences& preferences)
    : MigrationBase(persistence, "levels_competed_stats"), preferences(preferences) {}

void LevelsCompletedStatsMigration::Migration() {
    LevelCounts counts = preferences.TotalCompletedLevelsCount();
    int& count = counts[Gameplay::GameType::Default];
    // Adds to what is stored, so a second run would count twice: 3 stored and an index of 40 give
    // 43, then 83. A sum below zero becomes 0.
    count = std::max(Engine::SaturatingAdd(count, preferences.TotalLevelIndex()), 0);
    preferences.SetTotalCompletedLevelsCount(counts);
}

} // namespace Tolva::Core
