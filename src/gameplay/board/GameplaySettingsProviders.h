#pragma once

#include "contracts/gameplay/IGameplaySettingsProvider.h"

#include <string_view>
#include <vector>

namespace Tolva::Core {
class IPreferences;
}
namespace Tolva::Engine {
class AssetFiles;
class SeedSource;
} // namespace Tolva::Engine

namespace Tolva::Gameplay {

/// Serves the one variant that a file describes.
class DefaultGameplaySettingsProvider final : public IGameplaySettingsProvider {
public:
    DefaultGameplaySettingsProvider(const Engine::AssetFiles& files, std::string_view name);

    std::span<const GameplaySettings> AvailableSettings() const override { return {&gameSettings, 1}; }
    const GameplaySettings& Settings() const override { return gameSettings; }

private:
    GameplaySettings gameSettings;
};

/// Draws a variant for each new player and keeps it; a player who comes from an older version gets the first.
class RandomGameplaySettingsProvider final : public IGameplaySettingsProvider {
public:
    /// Throws std::invalid_argument without a variant.
    RandomGameplaySettingsProvider(std::vector<GameplaySettings> variants, Core::IPreferences& preferences,
                                   Engine::SeedSource& seeds);

    std::span<const GameplaySettings> AvailableSettings() const override { return gameSettings; }
    const GameplaySettings& Settings() const override { return gameSettings[index]; }

private:
    std::vector<GameplaySettings> gameSettings;
    std::size_t index = 0;
};

} // namespace Tolva::Gameplay
