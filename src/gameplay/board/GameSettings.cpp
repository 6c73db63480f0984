/*
 * Fills both delays from the keys of a JSON file, so the defaults in the struct are not used here.
 */
#include "gameplay/board/GameSettings.h"

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"

namespace Tolva::Gameplay {

GameSettings GameSettings::Load(const Engine::AssetFiles& files, std::string_view name) {
    const Engine::Json json = files.ReadJson(name);
    return {.levelFinishDelay = json.at("levelFinishDelay"), .levelEffectDelay = json.at("levelEffectDelay")};
}

} // namespace Tolva::Gameplay
