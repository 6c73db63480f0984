#pragma once

#include "levels/Maker.h"

#include <span>
#include <vector>

// The design of each pool: how large and how hard each of its levels is meant to be.

namespace Tolva::LevelMaker {

/// A field layout that special levels are made for.
struct Field {
    int layoutId = 0;
    int columns = 0; ///< Without the extra column.
    int height = 0;
};

/// Levels, their columns, and the colour ids in each from the bottom up.
std::vector<std::vector<std::vector<int>>> TutorialLevels();

std::vector<Recipe> StandardCurve(Dice dice);
std::vector<Recipe> GentleCurve(Dice dice);
std::vector<Recipe> QuestionCurve(Dice dice);
/// Goes round the fields in their order, a little harder each time.
std::vector<Recipe> SpecialCurve(std::span<const Field> fields);

} // namespace Tolva::LevelMaker
