#pragma once

namespace Tolva::Gameplay {

/// What the board leaves of the screen above it for the background's scenery, as shares of the screen's height from
/// its top.
struct SceneryRoom {
    /// The foot of the level's caption, in the HUD's top bar. Beside it stand only the bar's buttons.
    float captionBottom = 0;
    /// The caption's head, and its sides as shares of the screen's width from its left: where scenery comes up behind
    /// the caption, a patch of sky is laid under it. Sides that meet mean no caption.
    float captionTop = 0;
    float captionLeft = 0;
    float captionRight = 0;
    /// Where the free area below the bar begins.
    float top = 0;
    /// The top of the highest ring that the field can lift.
    float bottom = 1;

    bool operator==(const SceneryRoom&) const = default;
};

} // namespace Tolva::Gameplay
