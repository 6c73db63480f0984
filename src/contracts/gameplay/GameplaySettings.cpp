/*
 * Fills one GameplaySettings from a JSON object in which each key read here is required: a missing
 * one, or one of the wrong type, throws to the caller.
 */
#include "contracts/gameplay/GameplaySettings.h"

#include "engine/runtime/Json.h"

namespace Tolva::Gameplay {

void from_json(const Engine::Json& json, GameplaySettings& settings) {
    json.at("id").get_to(settings.id);
    // The enum is read as its number: 3 gives ThreeD, while the text "ThreeD" throws.
    json.at("dimensionsType").get_to(settings.dimensionsType);
    json.at("gameFieldLayoutFactory").get_to(settings.gameFieldLayoutFactory);
    json.at("camera").get_to(settings.camera);
    json.at("soundSettings").get_to(settings.soundSettings);
    json.at("columnSettings").get_to(settings.columnSettings);
    json.at("columnView").get_to(settings.columnView);
    json.at("questionView").get_to(settings.questionView);
    json.at("extraColumnView").get_to(settings.extraColumnView);
    json.at("itemView").get_to(settings.itemView);
    json.at("questionItemView").get_to(settings.questionItemView);
    json.at("useLocalStore").get_to(settings.useLocalStore);
    // Required even when useLocalStore is false.
    json.at("localStorageAsset").get_to(settings.localStorageAsset);
    json.at("customSkinPrefix").get_to(settings.customSkinPrefix);
}

} // namespace Tolva::Gameplay
