#include "levels/Curves.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tolva::LevelMaker {
namespace {

constexpr int FEWEST_COLORS = 3;

/// The median effort of a well-shuffled deal with columns of four and two spare, from FEWEST_COLORS up.
constexpr std::array USUAL_EFFORT{8.0, 11.5, 15.0, 20.5, 26.0, 32.5, 43.0, 51.0, 61.0, 72.0};

/// A steady climb, then waves: each rises from an easy level to a hard one, and the next starts easy again.
struct Curve {
    int count = 0;
    int climbCount = 0;
    double first = 0;     // The effort of the first level,
    double climbTop = 0;  // of the last of the climb,
    double finalMean = 0; // and of the middle of the last wave.
    double swing = 0;     // How far a wave reaches above and below its middle, as a share of it.
    double leastWinRate = 0;
};

std::vector<double> Efforts(const Curve& curve, Dice& dice) {
    std::vector<double> efforts;
    for (int index = 0; index < curve.climbCount; ++index) {
        // A little steeper at first: the smallest boards are soon understood.
        efforts.push_back(std::lerp(curve.first, curve.climbTop, std::pow(index / (curve.climbCount - 1.0), 0.8)));
    }
    while (std::ssize(efforts) < curve.count) {
        const double progress = static_cast<double>(std::ssize(efforts) - curve.climbCount) / curve.count;
        const double mean = std::lerp(curve.climbTop, curve.finalMean, std::sqrt(progress));
        // Waves differ in length and height, so that they neither bore nor fall in step with the question levels.
        const int length = dice.Between(4, 7);
        const double crest = curve.swing * dice.Between(80, 110) / 100;
        for (int step = 0; step < length; ++step) {
            efforts.push_back(mean * (1 + std::lerp(-curve.swing, crest, step / (length - 1.0))));
        }
    }
    efforts.resize(static_cast<size_t>(curve.count));
    return efforts;
}

int UsualColors(double effort) {
    const auto nearest = std::ranges::min_element(USUAL_EFFORT, {}, [&](double e) { return std::abs(e - effort); });
    return FEWEST_COLORS + static_cast<int>(nearest - USUAL_EFFORT.begin());
}

std::vector<Recipe> Recipes(const Curve& curve, Dice& dice) {
    std::vector<Recipe> recipes;
    for (const double effort : Efforts(curve, dice)) {
        Recipe recipe{.colors = UsualColors(effort), .effort = effort, .leastWinRate = curve.leastWinRate};
        if (std::ssize(recipes) < curve.climbCount) {
            recipe.palette = recipe.colors;
        } else {
            recipe.colors = std::min(recipe.colors + dice.Between(0, 2), PALETTE_SIZE);
        }
        recipes.push_back(recipe);
    }
    return recipes;
}

} // namespace

std::vector<std::vector<std::vector<int>>> TutorialLevels() {
    return {
        {{0}, {0, 0, 0}},                                   // Lift and drop.
        {{1, 1, 0, 0}, {0, 0, 1, 1}, {}},                   // Like goes on like, or on an empty stick.
        {{0, 0, 0, 1}, {1, 1, 1, 2}, {2, 2, 2, 0}, {}, {}}, // The same, unaided.
    };
}

std::vector<Recipe> StandardCurve(Dice dice) {
    constexpr Curve CURVE{.count = 1000,
                          .climbCount = 50,
                          .first = 6,
                          .climbTop = 32,
                          .finalMean = 48,
                          .swing = 0.38,
                          .leastWinRate = 0.02};
    return Recipes(CURVE, dice);
}

std::vector<Recipe> GentleCurve(Dice dice) {
    constexpr Curve CURVE{.count = 200,
                          .climbCount = 50,
                          .first = 5,
                          .climbTop = 19,
                          .finalMean = 26,
                          .swing = 0.3,
                          .leastWinRate = 0.35};
    return Recipes(CURVE, dice);
}

std::vector<Recipe> QuestionCurve(Dice dice) {
    // The promise is one try in four; the margin covers the luck of the bot's measured tries.
    constexpr Curve CURVE{.count = 150,
                          .climbCount = 12,
                          .first = 11,
                          .climbTop = 25,
                          .finalMean = 31,
                          .swing = 0.25,
                          .leastWinRate = 0.42};
    constexpr int MOST_COLORS_ON_TWO_SPARES = 9;

    std::vector<Recipe> recipes = Recipes(CURVE, dice);
    for (Recipe& recipe : recipes) {
        recipe.displayType = Gameplay::LevelDisplayType::Question;
        if (recipe.colors > MOST_COLORS_ON_TWO_SPARES) {
            recipe.colors = std::min(recipe.colors, PALETTE_SIZE - 1);
            recipe.spareColumns = 3;
        }
    }
    return recipes;
}

std::vector<Recipe> SpecialCurve(std::span<const Field> fields) {
    constexpr size_t COUNT = 60;

    std::vector<Recipe> recipes;
    for (size_t index = 0; index < COUNT; ++index) {
        const Field& field = fields[index % fields.size()];
        const double progress = static_cast<double>(index) / (COUNT - 1);
        Recipe recipe{.height = field.height, .leastWinRate = 0.1, .layoutId = field.layoutId};
        recipe.colors = field.columns - recipe.spareColumns;
        if (index < fields.size()) {
            recipe.palette = recipe.colors;
        }
        // A well-shuffled deal takes about one move for every ring above the bottom row.
        const double moves = recipe.colors * (field.height - 1) * std::lerp(0.85, 1.05, progress);
        recipe.effort = Difficulty{static_cast<int>(moves), std::lerp(0.9, 0.3, progress)}.Effort();
        recipes.push_back(recipe);
    }
    return recipes;
}

} // namespace Tolva::LevelMaker
