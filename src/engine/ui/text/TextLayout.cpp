/*
 * Turns a text into pieces measured in ems, places them on lines and finds a font size at which
 * the block fits a box. Since em widths do not depend on the font size, the text is split once and
 * Fit can try size after size on the same pieces by calling Wrap. A layout refers to pieces by
 * index, so it must be read together with the very pieces that it was made from.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Tolva::Engine {
namespace {

/// In bytes. No real word is longer; what is (an address, a held key) may be broken anywhere.
constexpr std::size_t LONGEST_WORD = 28;
constexpr float SHRINK_STEP = 0.96f;
constexpr float SMALLEST_FONT_SIZE = 1;
// In the units of the font size; keeps rounding from breaking a line or shrinking a text whose box
// is exactly as large as it needs.
constexpr float TOLERANCE = 0.01f;

class Splitter {
public:
    /// Outlines reach into the gaps between words, so those grow with them.
    Splitter(const Font& font, float outline) : font(font), spaceWidth(font.Width(" ") + outline * 0.5f) {}

    // May be called once, on a temporary, because it moves the pieces out.
    std::vector<TextPiece> Split(std::string_view text, bool isRich) && {
        while (!text.empty()) {
            const std::size_t tagLength = isRich ? ReadTag(text) : 0;
            if (tagLength == 0) {
                Read(text.front());
            }
            const std::size_t length = std::max<std::size_t>(tagLength, 1);
            text.remove_prefix(length);
            // Tags count too, so offsets refer to the raw text and not to what is shown.
            offset += length;
        }
        EndPiece();
        if (next.newlinesBefore > 0 || next.spaceBefore > 0) {
            next.offset = offset;
            pieces.push_back(next); // Empty, but a caret stands after it.
        }
        return std::move(pieces);
    }

private:
    /// Returns the length of the tag that `text` starts with, or 0.
    std::size_t ReadTag(std::string_view text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos) {
            return 0;
        }
        constexpr std::string_view LINK = "link=";
        const std::string_view tag = text.substr(1, end - 1);
        // Tags inside a word only cut it: "ab<u>cd</u>" becomes "ab" and "cd", and "cd" may not
        // start a line.
        if (tag == "u" || tag.starts_with(LINK)) {
            EndPiece();
            next.isUnderlined = true;
            if (tag != "u") {
                next.link = Unquoted(tag.substr(LINK.size()));
            }
        } else if (tag == "/u" || tag == "/link") {
            EndPiece();
            next.isUnderlined = false;
            // Tags are not stacked, so either closing tag ends both the link and the underline.
            next.link.reset();
        } else {
            return 0;
        }
        return end + 1;
    }

    static std::string Unquoted(std::string_view id) {
        const bool isQuoted = id.size() >= 2 && id.front() == '"' && id.back() == '"';
        return std::string(isQuoted ? id.substr(1, id.size() - 2) : id);
    }

    void Read(char byte) {
        // The length is checked only where a character starts, so none is cut in two. Sixty ASCII
        // letters become pieces of 28, 28 and 4, while a four-byte character begun at byte 27
        // makes a piece of 31.
        if (byte == ' ' || byte == '\n' || (next.text.size() >= LONGEST_WORD && Utf8::StartsCharacter(byte))) {
            EndPiece();
            // Has to follow EndPiece, which resets the flag to false.
            next.mayStartLine = true;
        }
        if (byte == ' ') {
            next.spaceBefore += spaceWidth;
        } else if (byte == '\n') {
            ++next.newlinesBefore;
        } else {
            next.text += byte;
        }
    }

    void EndPiece() {
        // With no text pending, the gathered spaces, newlines and mayStartLine stay for the text
        // to come: in "a <u>b" the "b" keeps its gap and may still start a line.
        if (next.text.empty()) {
            return;
        }
        next.offset = offset - next.text.size();
        next.width = font.Width(next.text);
        pieces.push_back(next);
        next = {.text = {}, .link = next.link, .isUnderlined = next.isUnderlined, .mayStartLine = false};
    }

    const Font& font;
    float spaceWidth;
    std::size_t offset = 0;
    TextPiece next;
    std::vector<TextPiece> pieces;
};

/// The width of the piece at `first` and of those that cannot be parted from it.
float WordWidth(const std::vector<TextPiece>& pieces, std::size_t first) {
    float width = pieces[first].width;
    for (std::size_t i = first + 1; i < pieces.size() && !pieces[i].mayStartLine; ++i) {
        width += pieces[i].width;
    }
    return width;
}

} // namespace

std::vector<TextPiece> SplitText(const Font& font, std::string_view text, const TextStyle& style) {
    return Splitter(font, style.outline).Split(text, style.isRich);
}

TextLayout TextLayout::Wrap(const std::vector<TextPiece>& pieces, float fontSize, float width) {
    // One line exists from the start, so even an empty text is one line high.
    TextLayout layout{.fontSize = fontSize, .positions = {}, .lineWidths = {0}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const TextPiece& piece = pieces[i];
        layout.lineWidths.resize(layout.lineWidths.size() + static_cast<std::size_t>(piece.newlinesBefore));

        float x = layout.lineWidths.back();
        // At the start of a line the spaces are dropped and no break is made, so a word wider than
        // the box gets a line to itself instead of an empty line above it.
        if (x > 0) {
            x += piece.spaceBefore;
            // The whole word is measured at its first piece. At size 10 and width 100, a word of 2
            // ems after 8 ems and a gap of 0.25 would end at 102.5, so it moves down.
            if (piece.mayStartLine && (x + WordWidth(pieces, i)) * fontSize > width + TOLERANCE) {
                layout.lineWidths.push_back(0);
                x = 0;
            }
        }
        layout.positions.push_back({x, static_cast<int>(layout.lineWidths.size()) - 1});
        layout.lineWidths.back() = x + piece.width;
    }
    return layout;
}

TextLayout TextLayout::Fit(const std::vector<TextPiece>& pieces, float fontSize, glm::vec2 box, bool wraps) {
    const float wrapWidth = wraps ? box.x : std::numeric_limits<float>::infinity();
    for (float size = fontSize;; size *= SHRINK_STEP) {
        TextLayout layout = Wrap(pieces, size, wrapWidth);
        const glm::vec2 needed = layout.Size();
        // The size goes 48, 46.08, 44.24 and so on. Once it is at most SMALLEST_FONT_SIZE the
        // layout is returned even if it is still too large, which also ends the loop.
        if ((needed.x <= box.x + TOLERANCE && needed.y <= box.y + TOLERANCE) || size <= SMALLEST_FONT_SIZE) {
            return layout;
        }
    }
}

glm::vec2 TextLayout::Size() const {
    return fontSize * glm::vec2(std::ranges::max(lineWidths), LINE_HEIGHT * static_cast<float>(lineWidths.size()));
}

glm::vec2 TextLayout::TopLeftOf(std::size_t piece, float alignment) const {
    const Position& position = positions[piece];
    // Lines are aligned within the widest one: a line of 4 ems in a block of 6 starts 1 em in when
    // centred.
    const float slack = std::ranges::max(lineWidths) - lineWidths[static_cast<std::size_t>(position.line)];
    return {slack * alignment + position.x, LINE_HEIGHT * static_cast<float>(position.line)};
}

} // namespace Tolva::Engine
