#pragma once

/// What the game is called.
namespace Tolva::App::Identity {

inline constexpr const char* NAME = "Tolva";
/// Also the scheme of its links.
inline constexpr const char* IDENTIFIER = "com.harrowdell.tolva";
/// Its folder in the user's data, settings and cache directories.
inline constexpr const char* FOLDER = "tolva";
inline constexpr const char* VERSION = "1.0.0";
inline constexpr int BUILD = 1;

} // namespace Tolva::App::Identity
