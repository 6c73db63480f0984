#pragma once

#include "contracts/gameplay/LevelLayoutType.h"
#include "engine/runtime/JsonFwd.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Engine {
class AssetFiles;
}

namespace Tolva::Gameplay {

/// One entry of assets/tunables/layouts.json. Positions are in the world: +x is right and +z towards the player.
struct GameFieldLayoutSettingsBase {
    virtual ~GameFieldLayoutSettingsBase() = default;
    virtual LevelLayoutType LayoutType() const = 0;

    std::string name;
    /// What a level names as its layout.
    int layoutId = 0;
    /// Whether the extra column grows to `rewardColumnItemsCount` instead of the level's tallest column.
    bool customRewardColumnItemsCount = false;
    int rewardColumnItemsCount = 0;
};

struct CustomGameFieldLayoutSettings final : GameFieldLayoutSettingsBase {
    LevelLayoutType LayoutType() const override { return LevelLayoutType::Custom; }

    /// By column index, the extra column's last.
    std::vector<glm::vec3> positions;
};

/// How a field of up to `value` columns is split into rows.
struct RowSettings {
    int value = 0;
    int rowCount = 1;
    /// Negative to share the columns evenly.
    int maxItemsInRow = -1;
};

struct HorizontalGameFieldLayoutSettings final : GameFieldLayoutSettingsBase {
    /// These two serve a field that no row settings cover.
    static constexpr int MAX_ITEMS_IN_ROW = 5;
    static constexpr int DEFAULT_ROW_COUNT = 1;

    LevelLayoutType LayoutType() const override { return LevelLayoutType::Horizontal; }
    glm::vec3 CenterOffset(bool isTablet) const { return isTablet ? tabletCenterOffset : phoneCenterOffset; }

    float columnDistance = 1.2f;
    float rowDistance = 4.5f;
    glm::vec3 phoneCenterOffset{0};
    glm::vec3 tabletCenterOffset{0};
    /// Also stacks the rows upwards, for a camera that looks straight ahead.
    bool use2D = false;
    /// The first entry that is large enough serves.
    std::vector<RowSettings> rowSettings;
};

/// Every layout that the game knows.
struct GameFieldLayouts {
    static GameFieldLayouts Load(const Engine::AssetFiles& files, std::string_view name);

    HorizontalGameFieldLayoutSettings defaultGameFieldLayout;
    std::vector<std::shared_ptr<const GameFieldLayoutSettingsBase>> layoutSettings;

    /// The default settings for 0, and null for an unknown id.
    const GameFieldLayoutSettingsBase* Find(int layoutId) const;
    /// The default settings for an unknown id too.
    const GameFieldLayoutSettingsBase& SettingsFor(int layoutId) const;
};

/// Throws std::out_of_range for an unknown "layoutType".
void from_json(const Engine::Json& json, GameFieldLayouts& layouts);

} // namespace Tolva::Gameplay
