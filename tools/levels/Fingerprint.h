#pragma once

#include "contracts/gameplay/BoardRecords.h"

#include <cstdint>
#include <span>

namespace Tolva::LevelMaker {

/// Equal for levels that differ only in their colours and the order of their columns. Levels with different
/// fingerprints are therefore different puzzles.
std::uint64_t Fingerprint(std::span<const Gameplay::Column> columns);

} // namespace Tolva::LevelMaker
