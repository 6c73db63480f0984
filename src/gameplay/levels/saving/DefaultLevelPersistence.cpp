/*
 * Stores a level state as text under a prefixed key, and gives it back only if it belongs to the
 * level asked for and passes CheckLevelState. In every other case loading falls back to a fresh
 * start.
 */
#include "gameplay/levels/saving/DefaultLevelPersistence.h"

#include "contracts/core/IPrefsPersistence.h"
#include "contracts/core/PreferenceKeys.h"
#include "core/logging/DevLog.h"
#include "gameplay/levels/data/LevelJson.h"
#include "gameplay/levels/saving/CheckLevelState.h"

#include <exception>
#include <utility>

namespace Tolva::Gameplay {

DefaultLevelPersistence::DefaultLevelPersistence(Core::IPrefsPersistence& persistence, const GameFieldLayouts& layouts,
                                                 const std::string& prefix)
    : persistence(persistence), layouts(layouts), key(prefix + Core::PreferenceKeys::GAME_SAVED_STATE_KEY) {}

void DefaultLevelPersistence::SaveLevelState(const LevelState& state) {
    try {
        persistence.Save(key, WriteLevelState(state));
    } catch (const std::exception& error) {
        Core::DevLog::LogException(error);
    }
}

LevelState DefaultLevelPersistence::LoadLevelState(const LevelData& initialData) const {
    if (const std::string text = persistence.LoadString(key, ""); !text.empty()) {
        try {
            std::optional<LevelState> saved = ReadLevelState(text);
            // The id is compared before the check, so a state left by another level is passed over
            // without being logged as damaged.
            if (saved && saved->initialData.id == initialData.id) {
                // A fault throws into the catch below, and the level then starts untouched.
                CheckLevelState(*saved, layouts);
                return std::move(*saved);
            }
        } catch (const std::exception& error) {
            Core::DevLog::LogException(error);
        }
    }
    // No columns of its own and no undo steps: the level stands as authored.
    return {initialData, std::nullopt, {}};
}

void DefaultLevelPersistence::ResetState() {
    persistence.Save(key, "");
}

} // namespace Tolva::Gameplay
