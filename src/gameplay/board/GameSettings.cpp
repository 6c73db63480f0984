#include "gameplay/board/GameSettings.h"

#include "engine/runtime/Json.h"

namespace Tolva::Gameplay {

void from_json(const Engine::Json& json, GameSettings& settings) {
    json.at("levelFinishDelay").get_to(settings.levelFinishDelay);
    json.at("levelEffectDelay").get_to(settings.levelEffectDelay);
}

} // namespace Tolva::Gameplay
