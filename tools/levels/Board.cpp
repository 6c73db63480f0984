/*
 * Turns a level into small packed stacks and plays the rules on them. Both constructors pass each
 * column through Append and then call CheckColors, which needs all the columns to be there.
 * ListMoves decides what is legal, and Apply trusts it, moving rings without comparing colours.
 * Unused stacks stay all zero and count as empty, so loops may run over the whole array.
 */
#include "levels/Board.h"

#include "contracts/gameplay/ILevelModel.h"
#include "levels/Dice.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Tolva::LevelMaker {

Board::Board(const Gameplay::LevelData& level) {
    for (Gameplay::Column column : level.columns) {
        if (level.levelDisplayType == Gameplay::LevelDisplayType::Question && !column.items.empty()) {
            // In a full column of 4 this hides 3, so only the top ring shows.
            column.hiddenItemsCount = column.maxItemsCount - 1;
        }
        Append(column, column.maxItemsCount);
    }
    CheckColors();
}

Board::Board(const Gameplay::ILevelModel& level) {
    for (const Gameplay::IColumnModel* column : level.Columns()) {
        // The state's maxItemsCount becomes the capacity, and MaxItemsCount() the solved size. A
        // column with 2 slots now and a solved size of 4 offers room but cannot count as finished
        // yet.
        Append(column->State(), column->MaxItemsCount());
    }
    CheckColors();
}

void Board::Append(const Gameplay::Column& column, int solvedSize) {
    // Seven rings of four bits take 28 of the 32 bits in Stack::rings.
    if (columnCount == MAX_COLUMNS || column.maxItemsCount > MAX_HEIGHT ||
        std::ssize(column.items) > column.maxItemsCount) {
        throw std::invalid_argument("The level has too many columns, or one that is too tall or overfull");
    }
    Stack& stack = stacks[static_cast<size_t>(columnCount++)];
    for (const Gameplay::Item& item : column.items) {
        if (item.colorId < 0 || item.colorId >= MAX_COLORS) {
            throw std::invalid_argument("The level has a colour id out of range");
        }
        // Items come from the bottom up, so the last one ends in the lowest bits. Colours 0 and 2
        // give 0x1, then 0x13, with 3 on top. The added 1 keeps colour 0 apart from an empty
        // place.
        stack.rings = (stack.rings << Stack::RING_BITS) | static_cast<std::uint32_t>(item.colorId + 1);
    }
    stack.size = static_cast<std::uint8_t>(column.items.size());
    stack.capacity = static_cast<std::uint8_t>(column.maxItemsCount);
    stack.hidden = static_cast<std::uint8_t>(std::max(0, column.hiddenItemsCount));
    stack.solvedSize = static_cast<std::uint8_t>(solvedSize);
}

void Board::CheckColors() {
    std::array<int, MAX_COLORS + 1> counts{};
    for (const Stack& stack : stacks) {
        for (int depth = 0; depth < stack.size; ++depth) {
            ++counts[stack.Ring(depth)];
        }
    }
    const int ringsPerColor = std::ranges::max(counts);
    if (!std::ranges::all_of(counts, [&](int count) { return count == 0 || count == ringsPerColor; })) {
        throw std::invalid_argument("The level's colours do not all have the same number of rings");
    }
    for (Stack& stack : stacks) {
        // With 4 rings of each colour, a column of 6 can never be finished, so it has to be
        // emptied for a win.
        if (stack.solvedSize != ringsPerColor) {
            stack.solvedSize = 0;
        }
    }
}

bool Board::IsWon() const {
    return std::ranges::all_of(stacks, &Stack::IsSolvedOrEmpty);
}

void Board::ListMoves(std::vector<Move>& moves) const {
    moves.clear();
    for (int to = 0; to < columnCount; ++to) {
        const Stack& target = (*this)[to];
        const auto earlier = std::span(stacks).first(static_cast<size_t>(to));
        // Of several equal empty columns only the first is offered, since the others lead to the
        // same position.
        if (target.Room() == 0 || (target.size == 0 && std::ranges::find(earlier, target) != earlier.end())) {
            continue;
        }
        for (int from = 0; from < columnCount; ++from) {
            const Stack& source = (*this)[from];
            if (from == to || (target.size > 0 && source.Top() != target.Top()) || source.IsSolvedOrEmpty()) {
                continue;
            }
            // Moving a whole uncovered column of one colour to an equal empty one would only swap
            // the two.
            const bool swapsColumns = target.size == 0 && source.hidden == 0 && source.IsOneColor() &&
                                      source.capacity == target.capacity && source.solvedSize == target.solvedSize;
            if (!swapsColumns) {
                moves.push_back({from, to});
            }
        }
    }
}

void Board::Apply(Move move) {
    Stack& source = stacks[static_cast<size_t>(move.from)];
    Stack& target = stacks[static_cast<size_t>(move.to)];
    // The run stops at the first hidden ring and at the target's rim. A run of 3 with room for 2
    // leaves one ring behind.
    for (int count = std::min({source.TopRun(), source.size - source.hidden, target.Room()}); count > 0; --count) {
        target.rings = (target.rings << Stack::RING_BITS) | source.Top();
        ++target.size;
        source.rings >>= Stack::RING_BITS;
        --source.size;
    }
    // Once no uncovered ring is left, the next run is uncovered as a whole: with 3 hidden and the
    // upper two alike, 1 stays hidden.
    if (source.size <= source.hidden) {
        source.hidden = static_cast<std::uint8_t>(source.hidden - source.TopRun());
    }
}

Board Board::AsSeen() const {
    Board seen = *this;
    for (Stack& stack : seen.stacks) {
        // The hidden rings are the lowest ones. With 4 rings and 3 hidden, depths 1 to 3 are
        // masked.
        for (int depth = std::max(0, stack.size - stack.hidden); depth < stack.size; ++depth) {
            stack.rings |= Stack::UNKNOWN_RING << (depth * Stack::RING_BITS);
        }
    }
    return seen;
}

std::uint64_t Board::Hash() const {
    std::uint64_t hash = 0;
    for (const Stack& stack : stacks) {
        // A sum does not depend on the order of the columns. Unlike an exclusive or, it does not
        // let two equal columns cancel out.
        hash += Scramble(std::bit_cast<std::uint64_t>(stack));
    }
    return hash;
}

} // namespace Tolva::LevelMaker
