#pragma once

#include "engine/runtime/JsonFwd.h"

namespace Tolva::Gameplay {

/// What follows the winning move, in seconds after it.
struct GameSettings {
    float levelFinishDelay = 2;
    float levelEffectDelay = 0.7f;
};

void from_json(const Engine::Json& json, GameSettings& settings);

} // namespace Tolva::Gameplay
