/*
 * Rasterises a finished layout into a bitmap of its own size plus a margin. DrawTextPicture
 * converts ems to pixels, finds a pen position for each piece and has Stamp blend that piece's
 * coverage mask there. Outlines, letters and underlines share those pens, so they stay aligned to
 * the pixel.
 */
#include "engine/ui/text/TextPicture.h"

#include "engine/ui/text/Font.h"

#include <algorithm>
#include <cmath>

namespace Tolva::Engine {
namespace {

// In ems.
constexpr float UNDERLINE_DEPTH = 0.12f;
constexpr float UNDERLINE_THICKNESS = 0.07f;

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

/// Paints `ink` through the coverage, whose pen is put at `pen`.
void Stamp(Bitmap& picture, const TextCoverage& coverage, glm::ivec2 pen, Color32 ink) {
    const glm::ivec2 corner = pen - glm::ivec2(coverage.originX, coverage.baseline);
    const glm::ivec2 from = glm::max(corner, 0);
    // Clipping to the picture keeps every access in range; a mask wholly outside leaves the loops
    // with nothing to do.
    const glm::ivec2 to = glm::min(corner + glm::ivec2(coverage.width, coverage.height), picture.Size());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const int amount = coverage.alpha[static_cast<std::size_t>((y - corner.y) * coverage.width + x - corner.x)];
            if (amount == 0) {
                continue;
            }
            const auto mix = [amount](int under, int over) {
                // Adding 127 rounds to the nearest value. An amount of 128 takes an alpha of 0 to
                // 128, and a second such stamp takes it to 192.
                return static_cast<std::uint8_t>((under * (255 - amount) + over * amount + 127) / 255);
            };
            Color32& pixel = picture.At(x, y);
            pixel = {mix(pixel.r, ink.r), mix(pixel.g, ink.g), mix(pixel.b, ink.b), mix(pixel.a, 255)};
        }
    }
}

// The negative baseline puts the bar below the pen: at 100 pixels to the em it starts 12 pixels
// down and is 7 thick. Small text still gets one pixel.
TextCoverage Underline(float width, float em) {
    TextCoverage bar{.width = Round(width * em),
                     .height = std::max(1, Round(UNDERLINE_THICKNESS * em)),
                     .baseline = -Round(UNDERLINE_DEPTH * em)};
    bar.alpha.assign(static_cast<std::size_t>(bar.width) * bar.height, 255);
    return bar;
}

} // namespace

Bitmap DrawTextPicture(const Font& font, const std::vector<TextPiece>& pieces, const TextLayout& layout,
                       const TextStyle& style, float pixelsPerUnit) {
    const float em = layout.fontSize * pixelsPerUnit;
    // A thin outline is kept at one pixel instead of being rounded away.
    const int outline = style.outline > 0 ? std::max(1, Round(style.outline * em)) : 0;
    const int margin = outline + 2;
    // The margin is added on both sides, which keeps the block in the middle. With an outline of 3
    // the margin is 5, and a block of 300.2 by 62 gives a picture of 311 by 72.
    Bitmap picture(glm::ivec2(glm::ceil(layout.Size() * pixelsPerUnit)) + 2 * margin);

    const auto penOf = [&](std::size_t piece) {
        const glm::vec2 start = layout.TopLeftOf(piece, Fraction(style.align)) + glm::vec2(0, TextLayout::BASELINE);
        return glm::ivec2(glm::round(start * em)) + margin;
    };

    // Every outline first: none may cover a neighbour's letters.
    for (std::size_t i = 0; outline > 0 && i < pieces.size(); ++i) {
        Stamp(picture, font.Render(pieces[i].text, em, outline), penOf(i), Color32::From(style.outlineColor));
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const TextPiece& piece = pieces[i];
        const Color32 ink = Color32::From(piece.link ? style.linkColor : style.color);
        Stamp(picture, font.Render(piece.text, em, 0), penOf(i), ink);
        if (piece.isUnderlined) {
            // Bridges the gap to the next underlined piece on the same line, so a link of several
            // words has one unbroken line. The last piece's bar ends with its text.
            const bool goesOn = i + 1 < pieces.size() && pieces[i + 1].isUnderlined &&
                                layout.positions[i + 1].line == layout.positions[i].line;
            Stamp(picture, Underline(piece.width + (goesOn ? pieces[i + 1].spaceBefore : 0), em), penOf(i), ink);
        }
    }
    return picture;
}

} // namespace Tolva::Engine
