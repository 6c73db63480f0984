/*
 * Supplies the board's settings, either from one file or from a variant picked once and remembered
 * in the preferences. The random provider settles its index in the constructor, so later calls
 * only read it.
 */
#include "gameplay/board/GameplaySettingsProviders.h"

#include "contracts/core/IPreferences.h"
#include "core/logging/DevLog.h"
#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Random.h"

#include <stdexcept>

namespace Tolva::Gameplay {
namespace {

constexpr int NONE_CHOSEN = -1;

} // namespace

DefaultGameplaySettingsProvider::DefaultGameplaySettingsProvider(const Engine::AssetFiles& files, std::string_view name)
    : gameSettings(files.ReadJson(name).get<GameplaySettings>()) {}

RandomGameplaySettingsProvider::RandomGameplaySettingsProvider(std::vector<GameplaySettings> variants,
                                                               Core::IPreferences& preferences,
                                                               Engine::SeedSource& seeds)
    : gameSettings(std::move(variants)) {
    const auto count = static_cast<int>(gameSettings.size());
    if (count == 0) {
        // Settings falls back on index 0, so at least one variant must exist.
        throw std::invalid_argument("There is no variant of the board to choose from");
    }
    // A choice is made only when none is stored, so a player keeps the same variant from run to
    // run.
    if (preferences.SelectedGameplaySettingsIndex() == NONE_CHOSEN) {
        if (preferences.IsUpdateFromOldVersion()) {
            Core::DevLog::Info("Migration from old version, use default view");
            preferences.SetSelectedGameplaySettingsIndex(0);
        } else {
            preferences.SetSelectedGameplaySettingsIndex(seeds.NewRandom().Range(0, count));
        }
    }
    // The stored variant may have been dropped from the game since it was chosen.
    if (const int stored = preferences.SelectedGameplaySettingsIndex(); stored >= 0 && stored < count) {
        // Otherwise the index stays 0: a stored 4 with three variants serves the first, and the
        // preference is left as it is.
        index = static_cast<std::size_t>(stored);
    }
}

} // namespace Tolva::Gameplay
