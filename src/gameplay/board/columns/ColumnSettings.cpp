/*
 * Reads the shared column measures from a JSON file by exact key, where a missing key throws, so
 * the defaults in the header serve only settings that were made without Load.
 */
#include "gameplay/board/columns/ColumnSettings.h"

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"

namespace Tolva::Gameplay {

ColumnSettings ColumnSettings::Load(const Engine::AssetFiles& files, std::string_view name) {
    const Engine::Json json = files.ReadJson(name);
    ColumnSettings settings;
    json.at("itemBaseOffset").get_to(settings.itemBaseOffset);
    json.at("baseHeight").get_to(settings.baseHeight);
    json.at("itemHeight").get_to(settings.itemHeight);
    json.at("columnWidth").get_to(settings.columnWidth);
    json.at("selectedItemOffset").get_to(settings.selectedItemOffset);
    json.at("effectColors").get_to(settings.effectColors);
    return settings;
}

} // namespace Tolva::Gameplay
