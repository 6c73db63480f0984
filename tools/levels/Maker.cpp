/*
 * Finds levels by trial: random full columns are dealt from a recipe, screened for solved columns
 * and known fingerprints, then measured, and the one whose effort lies nearest the target is kept.
 * Hand-made levels skip the dealing and the screening but go through the same measuring. Both ways
 * end in Keep, which records the fingerprint that later deals are checked against, so the order in
 * which levels are made affects the result. ToLine then turns a level into JSON.
 */
#include "levels/Maker.h"

#include "levels/Fingerprint.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace Tolva::LevelMaker {
namespace {

using Gameplay::Column;
using Gameplay::LevelData;
using Gameplay::Segment;

constexpr int MOST_DEALS = 400;
constexpr double EFFORT_TOLERANCE = 0.75;
constexpr int MOST_CLUMPING_PERCENT = 45;

std::vector<int> ChooseColors(const Recipe& recipe, Dice& dice) {
    // The larger of the two sizes is taken so that there are enough distinct ids even when a
    // recipe asks for more colours than its palette holds.
    std::vector<int> colorIds(static_cast<size_t>(std::max(recipe.palette, recipe.colors)));
    std::iota(colorIds.begin(), colorIds.end(), 0);
    dice.Shuffle(colorIds);
    colorIds.resize(static_cast<size_t>(recipe.colors));
    return colorIds;
}

/// Shuffles the rings into full columns. Some deals leave rings of a colour stuck together, which is what lets a large
/// board be an easy one.
LevelData Deal(const Recipe& recipe, Dice& dice) {
    // The range runs from -22 to 45 and negatives become 0, so about a third of the deals (23 of
    // 68 values) have no clumping at all.
    const int clumpingPercent = std::max(0, dice.Between(-MOST_CLUMPING_PERCENT / 2, MOST_CLUMPING_PERCENT));
    std::vector<Segment> clumps;
    for (const int colorId : ChooseColors(recipe, dice)) {
        for (int ring = 0; ring < recipe.height; ++ring) {
            // The first ring of a colour has to open a clump: it gives back() something to refer
            // to and keeps the ring from joining the colour before it.
            if (ring == 0 || dice.Below(100) >= clumpingPercent) {
                clumps.push_back({colorId, 0});
            }
            ++clumps.back().size;
        }
    }
    dice.Shuffle(clumps);

    LevelData level;
    level.levelDisplayType = recipe.displayType;
    level.layoutType = recipe.layoutId;
    level.columns.assign(static_cast<size_t>(recipe.colors) + static_cast<size_t>(recipe.spareColumns),
                         Column::Empty(recipe.height));
    const Column pile = Column::FromSegments(clumps, 0);
    // The pile is cut every recipe.height rings, so with a height of 4, rings 4 to 7 go to column
    // 1. There are as many full columns as colours, and the spare ones after them stay empty. A
    // clump may be split by a cut.
    for (size_t ring = 0; ring < pile.items.size(); ++ring) {
        level.columns[ring / static_cast<size_t>(recipe.height)].items.push_back(pile.items[ring]);
    }
    return level;
}

bool HasSolvedColumn(const LevelData& level) {
    return std::ranges::any_of(level.columns, [](const Column& column) {
        // Counting against the capacity means that a half-filled column of a single colour is not
        // solved yet.
        return !column.items.empty() && std::ranges::count(column.items, column.items.front()) == column.maxItemsCount;
    });
}

} // namespace

MadeLevel Maker::Make(const Recipe& recipe, Dice dice) {
    const auto miss = [&](const Difficulty& difficulty) { return std::abs(difficulty.Effort() - recipe.effort); };

    std::optional<MadeLevel> best;
    // Stops early once the best level is within 0.75 of the wanted effort; otherwise all 400 deals
    // are spent and the nearest one wins.
    for (int deal = 0; deal < MOST_DEALS && !(best && miss(best->difficulty) <= EFFORT_TOLERANCE); ++deal) {
        LevelData level = Deal(recipe, dice);
        // These checks come before Measure, which has to run the solver and 300 games of the bot.
        if (HasSolvedColumn(level) || fingerprints.contains(Fingerprint(level.columns))) {
            continue;
        }
        const std::optional<Difficulty> difficulty = Measure(Board(level), dice);
        if (difficulty && difficulty->winRate >= recipe.leastWinRate &&
            (!best || miss(*difficulty) < miss(best->difficulty))) {
            best = MadeLevel{std::move(level), *difficulty};
        }
    }
    if (!best) {
        throw std::runtime_error("No deal meets a recipe of " + std::to_string(recipe.colors) + " colours in layout " +
                                 std::to_string(recipe.layoutId));
    }
    return Keep(std::move(*best));
}

MadeLevel Maker::Adopt(const std::vector<std::vector<int>>& columns, Dice dice) {
    LevelData level;
    for (const std::vector<int>& colorIds : columns) {
        Column& column = level.columns.emplace_back(Column::Empty(Recipe().height));
        for (const int colorId : colorIds) {
            column.items.push_back({colorId});
        }
    }
    const std::optional<Difficulty> difficulty = Measure(Board(level), dice);
    if (!difficulty) {
        throw std::runtime_error("A hand-made level cannot be won");
    }
    return Keep({std::move(level), *difficulty});
}

MadeLevel Maker::Keep(MadeLevel level) {
    // The fingerprint goes in only for a level that is handed out, so rejected deals do not block
    // later ones.
    fingerprints.insert(Fingerprint(level.data.columns));
    level.data.difficultyCategory = level.difficulty.Category();
    return level;
}

std::string ToLine(const LevelData& level) {
    using Json = nlohmann::ordered_json;

    Json flasks = Json::array();
    for (const Column& column : level.columns) {
        Json segments = Json::array();
        for (auto top = column.items.rbegin(); top != column.items.rend();) {
            // Reads runs from the top down: a column of 1, 1, 2 from the bottom gives colour 2
            // with size 1, then colour 1 with size 2.
            const auto below = std::find_if(top, column.items.rend(), [&](const auto& item) { return item != *top; });
            segments.push_back({{"colorId", top->colorId}, {"size", below - top}});
            top = below;
        }
        flasks.push_back({{"segments", segments}, {"maxSegmentsCount", column.maxItemsCount}});
    }
    return Json{{"Flasks", flasks},
                {"FirstMovesHint", Json::array()},
                {"DifficultyCategory", level.difficultyCategory},
                {"LevelType", level.levelDisplayType},
                {"Layout", level.layoutType}}
        .dump();
}

} // namespace Tolva::LevelMaker
