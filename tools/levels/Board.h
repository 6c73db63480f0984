#pragma once

#include "contracts/gameplay/LevelData.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace Tolva::Gameplay {
class ILevelModel;
}

namespace Tolva::LevelMaker {

/// Two taps: lift from one column, drop on another.
struct Move {
    int from = 0;
    int to = 0;

    bool operator==(const Move&) const = default;
};

/// One column, packed into eight bytes.
struct Stack {
    static constexpr int RING_BITS = 4;
    static constexpr std::uint32_t RING_MASK = 0xF;
    static constexpr std::uint32_t UNKNOWN_RING = 0xF;

    std::uint32_t rings = 0; ///< Each ring as its colour id + 1, the top one in the lowest bits.
    std::uint8_t size = 0;
    std::uint8_t capacity = 0;
    std::uint8_t hidden = 0;
    std::uint8_t solvedSize = 0; ///< 0 for a column that no colour fills exactly.

    std::uint32_t Ring(int depth) const { return (rings >> (depth * RING_BITS)) & RING_MASK; }
    std::uint32_t Top() const { return Ring(0); }
    int Room() const { return capacity - size; }
    /// The rings of the top colour that lie together, hidden or not.
    int TopRun() const {
        const std::uint32_t differences = rings ^ (Top() * 0x1111'1111U);
        return size == 0 ? 0 : std::countr_zero(differences) / RING_BITS;
    }
    bool IsOneColor() const { return TopRun() == size; }
    bool IsSolvedOrEmpty() const { return size == 0 || (size == solvedSize && IsOneColor()); }

    bool operator==(const Stack&) const = default;
};

/// The game's rules once more, as a small value that a search can copy millions of times.
/// Tests replay what is found here on the real level model, which keeps the two in agreement.
class Board {
public:
    static constexpr int MAX_COLUMNS = 15;
    static constexpr int MAX_HEIGHT = 7;
    static constexpr int MAX_COLORS = 14;

    /// A level as authored, without the extra column. Either constructor throws std::invalid_argument for a level
    /// beyond the limits above, or one whose colours do not all have the same number of rings.
    explicit Board(const Gameplay::LevelData& level);
    /// A level as it stands, with the slots that its extra column has been granted.
    explicit Board(const Gameplay::ILevelModel& level);

    int ColumnCount() const { return columnCount; }
    const Stack& operator[](int index) const { return stacks[static_cast<size_t>(index)]; }

    bool IsWon() const;
    /// Replaces `moves` with the legal moves, less those that only change the order of the columns.
    void ListMoves(std::vector<Move>& moves) const;
    void Apply(Move move);
    /// What a player sees: every hidden ring is Stack::UNKNOWN_RING.
    Board AsSeen() const;
    /// The same for boards that differ only in the order of their columns.
    std::uint64_t Hash() const;

private:
    void Append(const Gameplay::Column& column, int solvedSize);
    void CheckColors();

    std::array<Stack, MAX_COLUMNS> stacks{};
    int columnCount = 0;
};

} // namespace Tolva::LevelMaker
