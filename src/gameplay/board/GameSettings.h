#pragma once

#include <string_view>

namespace Tolva::Engine {
class AssetFiles;
}

namespace Tolva::Gameplay {

/// What follows the winning move, in seconds after it.
struct GameSettings {
    static GameSettings Load(const Engine::AssetFiles& files, std::string_view name);

    float levelFinishDelay = 2;
    float levelEffectDelay = 0.7f;
};

} // namespace Tolva::Gameplay
