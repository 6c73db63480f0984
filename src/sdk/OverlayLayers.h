#pragma once

/// Where each service's view lies among the overlays, lowest first. All of them are over the game's own screens.
namespace Tolva::Sdk::OverlayLayers {

inline constexpr int BANNER = 0;
/// The options are under all that one of them may open. Their page draws in the gap below its own canvas.
inline constexpr int OPTIONS_HANDLE = 10;
inline constexpr int OPTIONS_PAGE = 20;
inline constexpr int HELP_DESK = 30;
inline constexpr int REVIEW_SHEET = 40;
inline constexpr int MEDIATION_DEBUGGER = 50;
inline constexpr int FULLSCREEN_AD = 60;
inline constexpr int CONSENT_FORM = 70;
inline constexpr int PERMISSION_DIALOG = 80;
/// Tells of the game's own state, takes no taps, and so may lie over anything.
inline constexpr int NOTICE = 90;

} // namespace Tolva::Sdk::OverlayLayers
