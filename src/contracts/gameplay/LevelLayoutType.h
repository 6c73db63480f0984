#pragma once

namespace Tolva::Gameplay {

/// The kind of a field layout, and so of a special level: columns at authored places, or in centred rows.
enum class LevelLayoutType { Custom = 3, Horizontal = 4 };

} // namespace Tolva::Gameplay
