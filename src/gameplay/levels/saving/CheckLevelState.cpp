/*
 * Decides whether a saved level can be resumed, by throwing at the first fault found. The level's
 * own data is checked first, since the saved columns are then measured against it. The undo
 * history comes last, because it is tested by really taking the steps back, which uses up the
 * working copy of the columns.
 */
#include "gameplay/levels/saving/CheckLevelState.h"

#include "gameplay/board/layout/GameFieldLayoutSettings.h"
#include "gameplay/levels/data/PlayableLevel.h"
#include "gameplay/levels/flow/LevelModelFactory.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tolva::Gameplay {
namespace {

void Require(bool condition, std::string_view fault) {
    if (!condition) {
        throw std::runtime_error("The saved level has " + std::string(fault));
    }
}

int RingCount(const Column& column) {
    return static_cast<int>(column.items.size());
}

void CheckLevel(const LevelData& level, const GameFieldLayouts& layouts) {
    const std::optional<std::string_view> fault = FaultOf(level);
    Require(!fault, fault.value_or(""));
    if (const auto* custom =
            dynamic_cast<const CustomGameFieldLayoutSettings*>(&layouts.SettingsFor(level.layoutType))) {
        // Strictly fewer, which leaves a place for the extra column: a layout with 8 places
        // accepts at most 7 authored columns.
        Require(level.columns.size() < custom->positions.size(), "more columns than its layout has places");
    }
}

/// Returns the number of rings that the column will hide.
int CheckHiddenCount(const Column& column, const Column* authoredQuestion) {
    int hidden = column.hiddenItemsCount;
    int mostHidden = 0;
    if (authoredQuestion != nullptr && !authoredQuestion->items.empty()) {
        const int hiddenAtStart = column.maxItemsCount - 1;
        // Only a column that did not start full can have its top ring hidden.
        const bool startedFull = RingCount(*authoredQuestion) == column.maxItemsCount;
        // For a capacity of 4, a column that started full and now has 3 rings can hide at most 2,
        // as its top ring must show. One that started with 2 rings may still hide 3.
        mostHidden = startedFull ? std::max(0, RingCount(column) - 1) : hiddenAtStart;
    }
    // An unset count stands for the starting one in a question column that has rings, and for 0
    // elsewhere. It must still pass the limit below.
    if (hidden == Column::NO_HIDDEN_COUNT) {
        hidden = authoredQuestion != nullptr && !column.items.empty() ? column.maxItemsCount - 1 : 0;
    }
    Require(hidden >= 0 && hidden <= mostHidden, "an impossible hidden count");
    return hidden;
}

/// Takes every step back, on a copy.
void CheckHistory(std::span<const LevelMemento> steps, std::vector<Column> columns) {
    const auto columnAt = [&](int index) -> Column& {
        Require(index >= 0 && index < std::ssize(columns), "an undo step that names no column");
        return columns[static_cast<size_t>(index)];
    };
    // Newest first, since each step fits only the columns as they stood right after it.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        Column& source = columnAt(step->fromIndex);
        Column& target = columnAt(step->toIndex);
        Require(step->count > 0 && &source != &target, "an undo step that moves nothing");
        // The checks are repeated for each ring, because every ring taken back uncovers another in
        // the target and fills one more place in the source.
        for (int ring = 0; ring < step->count; ++ring) {
            // A ring may have landed among hidden ones, in a question column that started part full.
            Require(RingCount(target) > 0 && target.items.back().colorId == step->colorId &&
                        RingCount(source) < source.maxItemsCount,
                    "an undo step that cannot be taken back");
            source.items.push_back(target.items.back());
            target.items.pop_back();
        }
    }
}

} // namespace

void CheckLevelState(const LevelState& state, const GameFieldLayouts& layouts) {
    const LevelData& level = state.initialData;
    CheckLevel(level, layouts);

    const size_t authoredCount = level.columns.size();
    const int extraCap = ExtraColumnCap(level, layouts);
    std::vector<Column> columns = state.columns.value_or(level.columns);
    // One column more than authored is the extra column, which is always the last.
    Require(columns.size() == authoredCount || columns.size() == authoredCount + 1, "the wrong number of columns");
    // Moves only carry rings between columns, so the count of each color must match the authored
    // level.
    Require(CountColors(columns) == CountColors(level.columns), "rings that are not those of its level");

    for (size_t index = 0; index < columns.size(); ++index) {
        Column& column = columns[index];
        const Column* authored = index < authoredCount ? &level.columns[index] : nullptr;
        // An authored column keeps its exact capacity, while the extra one may have any capacity
        // up to its cap.
        Require(authored ? column.maxItemsCount == authored->maxItemsCount : column.maxItemsCount <= extraCap,
                "a column of the wrong capacity");
        Require(RingCount(column) <= column.maxItemsCount, "an overfull column");
        const bool isQuestion = level.levelDisplayType == LevelDisplayType::Question;
        // The resolved count replaces an unset one in the working copy, so IsWon is given real
        // numbers.
        column.hiddenItemsCount = CheckHiddenCount(column, isQuestion ? authored : nullptr);
    }
    Require(!IsWon(columns, authoredCount, extraCap), NOTHING_LEFT_TO_PLAY);
    CheckHistory(state.undoHistory, std::move(columns));
}

} // namespace Tolva::Gameplay
