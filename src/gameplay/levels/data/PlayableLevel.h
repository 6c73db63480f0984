#pragma once

#include "contracts/gameplay/LevelData.h"

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace Tolva::Gameplay {

/// A pool's level that cannot be read or played, or a pool with no levels at all. The assets are damaged, and no other
/// level may take its place, so the game cannot go on. The message names the pool, and the line when there is one.
class UnplayableLevelError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What keeps a level from being shown and won, as "an unknown colour"; nothing when it can be. A playable level has
/// rings, in columns that the board can show and that hold them, every colour fills some column exactly, and it is not
/// won before the first move.
std::optional<std::string_view> FaultOf(const LevelData& level);

/// Whether a first move can be made: a column that is not done lifts its top ring, and another takes it. With
/// `hasExtraColumn` the extra column, grown by a slot, takes any ring. For a level that FaultOf lets through.
bool OffersAMove(const LevelData& level, bool hasExtraColumn);

/// The fault of a level, or of a saved state, that is won before its next move.
inline constexpr std::string_view NOTHING_LEFT_TO_PLAY = "nothing left to play";

/// Whether nothing is left to play: every column is empty or solved. The columns from `authoredCount` on are the extra
/// column, which is solved at `extraHeight`; the others are solved when full.
bool IsWon(std::span<const Column> columns, size_t authoredCount, int extraHeight);

/// How many rings of each colour id the columns hold between them.
std::map<int, int> CountColors(std::span<const Column> columns);

/// Whether the column is done: `height` rings, all of one colour, and all that there are of it in `colorCounts`, the
/// counts of the whole board.
bool IsSolved(const Column& column, int height, const std::map<int, int>& colorCounts);

} // namespace Tolva::Gameplay
