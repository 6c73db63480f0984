/*
 * Turns a string into a picture through three cached stages: pieces, their layout in the present
 * box, and the drawn texture. Each is made when first asked for. Invalidate drops the first two
 * and asks for a new layout pass, and Layout drops the picture whenever it lays the lines out
 * again. The caret and link queries read the same layout as Paint, so they agree with what is
 * drawn. Pieces and lines are measured in ems, and become canvas units when multiplied by the
 * fitted font size.
 */
#include "engine/ui/text/Text.h"

#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutSystem.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextPicture.h"
#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Tolva::Engine {
namespace {

// Room for the stroke on both sides: an outline of 0.1 at size 40 takes 8 units of width.
// PreferredSize adds it and Layout takes it off, so both must use this.
glm::vec2 OutlineMargins(const TextStyle& style) {
    return {2 * style.outline * style.size, 0};
}

} // namespace

Text::Text(std::shared_ptr<const Font> font, const TextStyle& style, std::string text)
    : Graphic(style.color), font(std::move(font)), style(style), text(std::move(text)) {}

void Text::SetText(std::string value) {
    if (text != value) {
        text = std::move(value);
        Invalidate();
    }
}

void Text::SetFontSize(float value) {
    if (std::exchange(style.size, value) != value) {
        Invalidate();
    }
}

// The stroke's room comes off the limit before wrapping and is added back after. Text that does
// not wrap is measured on an unbounded line, then reported as no wider than the limit.
glm::vec2 Text::PreferredSize(float widthLimit) const {
    const float width = style.wraps ? widthLimit - OutlineMargins(style).x : std::numeric_limits<float>::infinity();
    const glm::vec2 size = TextLayout::Wrap(Pieces(), style.size, width).Size() + OutlineMargins(style);
    return {std::min(size.x, widthLimit), size.y};
}

// Starts from the last piece that begins at or before the byte offset, then walks the spaces and
// newlines that follow it. With "ab" at 0 and the next piece at 4, offset 3 measures "ab" and adds
// one space.
glm::vec2 Text::CaretAt(std::size_t offset) const {
    const TextLayout& lines = Layout();
    TextLayout::Position place;
    std::size_t gapStart = 0;
    if (const auto next = std::ranges::upper_bound(Pieces(), offset, {}, &TextPiece::offset);
        next != Pieces().begin()) {
        const auto index = static_cast<std::size_t>(next - Pieces().begin()) - 1;
        const std::string before = Pieces()[index].text.substr(0, offset - Pieces()[index].offset);
        place = lines.positions[index];
        place.x += font->Width(before);
        gapStart = Pieces()[index].offset + before.size();
    }
    for (const char byte : std::string_view(text).substr(gapStart, offset - gapStart)) {
        // A newline starts the next line at zero, and spaces at the start of a line add no width.
        if (byte == '\n') {
            place = {.x = 0.0f, .line = place.line + 1};
        } else if (byte == ' ' && place.x > 0.0f) {
            place.x += font->Width(" ");
        }
    }

    const Rect block = Block();
    const float lineWidth = lines.lineWidths[static_cast<std::size_t>(place.line)] * lines.fontSize;
    const float x = block.Min().x + (block.size.x - lineWidth) * Fraction(style.align) + place.x * lines.fontSize;
    const float depth = (static_cast<float>(place.line) + 0.5f) * TextLayout::LINE_HEIGHT * lines.fontSize;
    // Trailing spaces can run past the box, so the caret stops at its right edge.
    return {std::min(x, RectTransform::Of(*this).LocalRect().Max().x), block.Max().y - depth};
}

// Pairs compare the vertical gap first, so the nearest line wins before the nearest place on it.
// Candidates step by whole UTF-8 characters, and empty text gives 0.
std::size_t Text::OffsetNear(glm::vec2 point) const {
    const auto distance = [&](std::size_t offset) {
        const glm::vec2 gap = glm::abs(CaretAt(offset) - point);
        return std::pair(gap.y, gap.x);
    };
    std::vector<std::size_t> offsets{0};
    while (offsets.back() < text.size()) {
        offsets.push_back(Utf8::Next(text, offsets.back()));
    }
    return std::ranges::min(offsets, {}, distance);
}

std::optional<std::string> Text::LinkAt(glm::vec2 screenPoint) const {
    const std::optional<glm::vec2> point = RectTransform::Of(*this).ScreenToLocal(screenPoint);
    // A finger is wider than the gaps between a link's words.
    const Padding slack = Padding::All(-0.25f * FittedFontSize());
    // The negative padding widens each rect by a quarter of the font size, 10 units at size 40.
    // Where two widened rects overlap, the earlier piece wins.
    for (std::size_t i = 0; point && i < Pieces().size(); ++i) {
        if (Pieces()[i].link && slack.Inside(PieceRect(i)).Contains(*point)) {
            return Pieces()[i].link;
        }
    }
    return std::nullopt;
}

// A link of several pieces gives the centre of its first one.
std::optional<glm::vec2> Text::PointOfLink(const std::string& id) const {
    for (std::size_t i = 0; i < Pieces().size(); ++i) {
        if (Pieces()[i].link == id) {
            return RectTransform::Of(*this).LocalToScreen(PieceRect(i).Center());
        }
    }
    return std::nullopt;
}

void Text::Paint(Painter& painter, const Rect&) {
    if (Pieces().empty()) {
        return;
    }
    // Must come before the picture is tested, because a changed box makes Layout drop it.
    const TextLayout& lines = Layout();
    const float pixelsPerUnit = painter.PixelsPerUnit();
    // The alpha is left out of the picture and applied when it is drawn, so a fade does not draw
    // the text anew.
    const Color ink = GetColor().WithAlpha(1);
    if (!picture || picturePixelsPerUnit != pixelsPerUnit || style.color != ink) {
        style.color = ink;
        picturePixelsPerUnit = pixelsPerUnit;
        picture = std::make_shared<Texture>(DrawTextPicture(*font, Pieces(), lines, style, pixelsPerUnit), Sampling{},
                                            PixelLifetime::UntilUploaded);
    }
    const glm::vec2 size = glm::vec2(picture->Size()) / pixelsPerUnit;
    painter.SetTexture(picture);
    painter.FillRect({Block().Center() - size * 0.5f, size}, Color{}.WithAlpha(Alpha()));
}

// The picture needs no reset here, since the next Layout call finds no layout and drops it.
void Text::Invalidate() {
    pieces.reset();
    layout.reset();
    GetWorld().System<LayoutSystem>().MarkDirty();
}

const std::vector<TextPiece>& Text::Pieces() const {
    if (!pieces) {
        pieces = SplitText(*font, text, style);
    }
    return *pieces;
}

const TextLayout& Text::Layout() const {
    const glm::vec2 box = RectTransform::Of(*this).Size() - OutlineMargins(style);
    // The box is compared at each call, so a resize needs no Invalidate.
    if (!layout || layoutBox != box) {
        layout = TextLayout::Fit(Pieces(), style.size, box, style.wraps);
        layoutBox = box;
        picture.reset();
    }
    return *layout;
}

Rect Text::Block() const {
    const glm::vec2 size = Layout().Size();
    const Rect box = Padding::Of(OutlineMargins(style).x * 0.5f, 0).Inside(RectTransform::Of(*this).LocalRect());
    // The vertical fraction is turned round because y points up: at fraction 0, a block of 40 in a
    // box of 100 is raised by 60, to the top.
    return {box.position + (box.size - size) * glm::vec2(Fraction(style.align), 1 - Fraction(style.verticalAlign)),
            size};
}

Rect Text::PieceRect(std::size_t index) const {
    const TextLayout& lines = Layout();
    const Rect block = Block();
    // The corner is measured downwards from the block's top left, so the lower edge lies a further
    // line height below it.
    const glm::vec2 corner = lines.TopLeftOf(index, Fraction(style.align)) * lines.fontSize;
    const glm::vec2 size = glm::vec2(Pieces()[index].width, TextLayout::LINE_HEIGHT) * lines.fontSize;
    return {{block.Min().x + corner.x, block.Max().y - corner.y - size.y}, size};
}

} // namespace Tolva::Engine
