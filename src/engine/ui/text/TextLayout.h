#pragma once

#include "engine/ui/text/TextStyle.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Engine {

class Font;

/// A word, or the stretch of one between two tags. Widths are in ems.
struct TextPiece {
    std::string text;
    std::size_t offset = 0; ///< Of its first byte in the whole text.
    std::optional<std::string> link;
    bool isUnderlined = false;
    float width = 0;
    float spaceBefore = 0;
    int newlinesBefore = 0;
    bool mayStartLine = true;
};

/// Cuts UTF-8 into measured pieces. Rich text knows `<u>…</u>` and `<link=id>…</link>`; a link also ends at `</u>`, and
/// anything else in angle brackets is plain text.
std::vector<TextPiece> SplitText(const Font& font, std::string_view text, const TextStyle& style);

/// Where each piece of a text goes. Positions are in ems, from the start of the piece's line.
struct TextLayout {
    static constexpr float LINE_HEIGHT = 1.24f;
    /// Below the top of a line, such that capitals sit in its middle.
    static constexpr float BASELINE = 0.97f;

    struct Position {
        float x = 0;
        int line = 0;
    };

    /// Starts a new line wherever the next word would pass `width`, in the units of `fontSize`.
    static TextLayout Wrap(const std::vector<TextPiece>& pieces, float fontSize, float width);
    /// The layout at the largest size, up to `fontSize`, that stays within `box`.
    static TextLayout Fit(const std::vector<TextPiece>& pieces, float fontSize, glm::vec2 box, bool wraps);

    /// In the units of `fontSize`.
    glm::vec2 Size() const;
    /// In ems, rightwards and downwards from the top left of the block. An `alignment` of 0 is left, and 1 right.
    glm::vec2 TopLeftOf(std::size_t piece, float alignment) const;

    float fontSize = 0;
    std::vector<Position> positions; ///< One for each piece.
    std::vector<float> lineWidths;   ///< Never empty.
};

} // namespace Tolva::Engine
