#pragma once

#include "contracts/gameplay/LevelData.h"
#include "levels/Dice.h"
#include "levels/Difficulty.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Tolva::LevelMaker {

constexpr int PALETTE_SIZE = 12;

/// What is wanted of one level.
struct Recipe {
    int colors = 3;
    int spareColumns = 2;
    int height = 4;
    /// The colours are drawn from this many of the palette, whose first ones are the most unlike.
    int palette = PALETTE_SIZE;
    double effort = 0; ///< To come as near as possible to.
    double leastWinRate = 0;
    Gameplay::LevelDisplayType displayType = Gameplay::LevelDisplayType::Default;
    int layoutId = 0;
};

struct MadeLevel {
    Gameplay::LevelData data;
    Difficulty difficulty;
};

/// Makes levels that can be won, have no column solved at the start, and repeat none that it has made before.
class Maker {
public:
    /// Deals until a level meets the recipe, or takes the nearest. Throws std::runtime_error if no deal will do.
    MadeLevel Make(const Recipe& recipe, Dice dice);
    /// Measures a hand-made level of columns of four, each listed bottom first.
    MadeLevel Adopt(const std::vector<std::vector<int>>& columns, Dice dice);

private:
    MadeLevel Keep(MadeLevel level);

    std::set<std::uint64_t> fingerprints;
};

/// The level as one line of a pool's file, without the line feed.
std::string ToLine(const Gameplay::LevelData& level);

} // namespace Tolva::LevelMaker
