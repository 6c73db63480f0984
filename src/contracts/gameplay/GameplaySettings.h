#pragma once

#include "engine/runtime/JsonFwd.h"

#include <string>

namespace Tolva::Gameplay {

enum class DimensionsType { Undefined = 0, TwoD = 2, ThreeD = 3 };

/// One visual variant of the board: a file such as assets/tunables/gameplay.json, which names the variant's other
/// files.
struct GameplaySettings {
    std::string id;
    DimensionsType dimensionsType = DimensionsType::Undefined;

    // Paths under assets/.
    std::string gameFieldLayoutFactory;
    std::string camera;
    std::string soundSettings;
    std::string columnSettings;
    std::string columnView;
    std::string questionView;
    std::string extraColumnView;
    std::string itemView;
    std::string questionItemView;

    /// Whether the item catalogue comes from `localStorageAsset` instead of the remote configuration.
    bool useLocalStore = false;
    std::string localStorageAsset;
    /// Skins are looked for under this address prefix first.
    std::string customSkinPrefix;
};

void from_json(const Engine::Json& json, GameplaySettings& settings);

} // namespace Tolva::Gameplay
