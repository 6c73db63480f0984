#include "engine/ui/text/Text.h"

#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutSystem.h"
#include "engine/ui/text/TextPicture.h"

#include <limits>
#include <utility>

namespace Tolva::Engine {
namespace {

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

void Text::SetStyle(const TextStyle& value) {
    style = value;
    SetColor(value.color);
    Invalidate();
}

glm::vec2 Text::PreferredSize(float widthLimit) const {
    const float width = style.wraps ? widthLimit - OutlineMargins(style).x : std::numeric_limits<float>::infinity();
    const glm::vec2 size = TextLayout::Wrap(Pieces(), style.size, width).Size() + OutlineMargins(style);
    return {std::min(size.x, widthLimit), size.y};
}

glm::vec2 Text::EndOfText() const {
    const TextLayout& lines = Layout();
    const Rect block = Block();
    const float width = lines.lineWidths.back() * lines.fontSize;
    return block.position + glm::vec2((block.size.x - width) * Fraction(style.align) + width,
                                      TextLayout::LINE_HEIGHT * lines.fontSize * 0.5f);
}

std::optional<std::string> Text::LinkAt(glm::vec2 screenPoint) const {
    const std::optional<glm::vec2> point = RectTransform::Of(*this).ScreenToLocal(screenPoint);
    // A finger is wider than the gaps between a link's words.
    const Padding slack = Padding::All(-0.25f * FittedFontSize());
    for (std::size_t i = 0; point && i < Pieces().size(); ++i) {
        if (Pieces()[i].link && slack.Inside(PieceRect(i)).Contains(*point)) {
            return Pieces()[i].link;
        }
    }
    return std::nullopt;
}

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
    const TextLayout& lines = Layout();
    const float pixelsPerUnit = painter.PixelsPerUnit();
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
    return {box.position + (box.size - size) * glm::vec2(Fraction(style.align), 1 - Fraction(style.verticalAlign)),
            size};
}

Rect Text::PieceRect(std::size_t index) const {
    const TextLayout& lines = Layout();
    const Rect block = Block();
    const glm::vec2 corner = lines.TopLeftOf(index, Fraction(style.align)) * lines.fontSize;
    const glm::vec2 size = glm::vec2(Pieces()[index].width, TextLayout::LINE_HEIGHT) * lines.fontSize;
    return {{block.Min().x + corner.x, block.Max().y - corner.y - size.y}, size};
}

} // namespace Tolva::Engine
