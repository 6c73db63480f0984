/*
 * Reads the layout settings from JSON and finds them by id. Load parses the asset through
 * from_json, which reads the default entry first and then appends each listed one as the type that
 * its "layoutType" names. Find and SettingsFor hand out pointers and references into that data, so
 * these last no longer than the GameFieldLayouts object.
 */
#include "gameplay/board/layout/GameFieldLayoutSettings.h"

#include "engine/assets/AssetFiles.h"
#include "engine/runtime/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Tolva::Gameplay {
namespace {

template <class Settings>
Settings ReadCommon(const Engine::Json& json) {
    // A missing "name" or "layoutId" throws, while the two reward fields fall back to false and 0.
    Settings settings;
    json.at("name").get_to(settings.name);
    json.at("layoutId").get_to(settings.layoutId);
    settings.customRewardColumnItemsCount = json.value("customRewardColumnItemsCount", false);
    settings.rewardColumnItemsCount = json.value("rewardColumnItemsCount", 0);
    return settings;
}

CustomGameFieldLayoutSettings ReadCustom(const Engine::Json& json) {
    auto settings = ReadCommon<CustomGameFieldLayoutSettings>(json);
    json.at("positions").get_to(settings.positions);
    return settings;
}

HorizontalGameFieldLayoutSettings ReadHorizontal(const Engine::Json& json) {
    auto settings = ReadCommon<HorizontalGameFieldLayoutSettings>(json);
    settings.columnDistance = json.value("columnDistance", settings.columnDistance);
    settings.rowDistance = json.value("rowDistance", settings.rowDistance);
    settings.phoneCenterOffset = json.value("phoneCenterOffset", settings.phoneCenterOffset);
    settings.tabletCenterOffset = json.value("tabletCenterOffset", settings.tabletCenterOffset);
    settings.use2D = json.value("use2D", settings.use2D);
    // The file's order is kept, and the first entry that is large enough serves, so smaller values
    // must come first: with 10 before 6, a field of 5 columns gets the rows meant for 10.
    for (const Engine::Json& entry : json.at("rowSettings")) {
        // The new element already holds its defaults, which the reads below pass back for absent
        // keys: an entry with only "Value" 8 gives one row and a maxItemsInRow of -1.
        RowSettings& rows = settings.rowSettings.emplace_back();
        entry.at("Value").get_to(rows.value);
        rows.rowCount = entry.value("RowCount", rows.rowCount);
        rows.maxItemsInRow = entry.value("MaxItemsInRow", rows.maxItemsInRow);
    }
    return settings;
}

} // namespace

const GameFieldLayoutSettingsBase& GameFieldLayouts::SettingsFor(int layoutId) const {
    const GameFieldLayoutSettingsBase* settings = Find(layoutId);
    return settings != nullptr ? *settings : defaultGameFieldLayout;
}

const GameFieldLayoutSettingsBase* GameFieldLayouts::Find(int layoutId) const {
    // 0 is reserved for the default, so a listed entry with layoutId 0 is not found here. Of two
    // entries with the same id, the first wins.
    if (layoutId == 0) {
        return &defaultGameFieldLayout;
    }
    const auto found = std::ranges::find(layoutSettings, layoutId, &GameFieldLayoutSettingsBase::layoutId);
    return found != layoutSettings.end() ? found->get() : nullptr;
}

GameFieldLayouts GameFieldLayouts::Load(const Engine::AssetFiles& files, std::string_view name) {
    return files.ReadJson(name).get<GameFieldLayouts>();
}

void from_json(const Engine::Json& json, GameFieldLayouts& layouts) {
    // Replaces the whole object, so entries from an earlier read do not pile up. The default is
    // read as horizontal whatever its "layoutType" says.
    layouts = {ReadHorizontal(json.at("default")), {}};
    for (const Engine::Json& entry : json.at("layouts")) {
        const std::string type = entry.at("layoutType");
        if (type == "Custom") {
            layouts.layoutSettings.push_back(std::make_shared<CustomGameFieldLayoutSettings>(ReadCustom(entry)));
        } else if (type == "Horizontal") {
            layouts.layoutSettings.push_back(
                std::make_shared<HorizontalGameFieldLayoutSettings>(ReadHorizontal(entry)));
        } else {
            throw std::out_of_range("Unknown layout type \"" + type + "\"");
        }
    }
}

} // namespace Tolva::Gameplay
