#pragma once

#include "levels/Maker.h"

#include <span>
#include <string>

namespace Tolva::LevelMaker {

struct Chart {
    std::string title;
    std::span<const MadeLevel> levels;
};

/// An SVG picture of the charts, one below the other: a bar for each level, as tall as its measured effort.
std::string PlotDifficulty(std::span<const Chart> charts);

} // namespace Tolva::LevelMaker
