#pragma once

#include "engine/runtime/Math.h"

#include <string_view>
#include <vector>

namespace Tolva::Engine {
class AssetFiles;
}

namespace Tolva::Gameplay {

/// The measures that all columns share, in world units.
struct ColumnSettings {
    static ColumnSettings Load(const Engine::AssetFiles& files, std::string_view name);

    /// The height of a slot above its column's origin.
    float SlotHeight(int index) const { return itemHeight * static_cast<float>(index) + itemBaseOffset; }
    /// The height at which a ring hovers over, and passes over, a column of that capacity.
    float TopHeight(int capacity) const { return SlotHeight(capacity) + selectedItemOffset; }
    /// Throws std::out_of_range for an unknown colour.
    Engine::Color EffectColor(int colorId) const { return effectColors.at(static_cast<std::size_t>(colorId)); }

    float itemBaseOffset = 0.155f;
    float baseHeight = 0.155f;
    float itemHeight = 0.365f;
    /// Multiplies the width and depth of the column's tap box.
    float columnWidth = 1.2f;
    float selectedItemOffset = 0.33f;
    /// By colour id.
    std::vector<Engine::Color> effectColors;
};

} // namespace Tolva::Gameplay
