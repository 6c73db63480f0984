#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextStyle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tolva::Engine {

class Texture;

/// A label of UTF-8 text. It shrinks, and wraps if its style says so, until it fits its rectangle; it never clips.
/// The letters and their outline are drawn once into a picture of their own, so a label costs one quad a frame.
class Text final : public Graphic {
public:
    Text(std::shared_ptr<const Font> font, const TextStyle& style, std::string text = {});

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    float FontSize() const { return style.size; }
    void SetFontSize(float value);

    /// The size it takes at its full font size with at most that width.
    glm::vec2 PreferredSize(float widthLimit) const;
    /// The font size after shrinking.
    float FittedFontSize() const { return Layout().fontSize; }
    /// The middle of a caret that stands before that byte of the text, in the object's space.
    glm::vec2 CaretAt(std::size_t offset) const;
    /// The offset whose caret is nearest to a point of the object's space, on the line that is nearest to it.
    std::size_t OffsetNear(glm::vec2 point) const;

    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(glm::vec2 screenPoint) const;
    /// A screen point on the link with that id.
    std::optional<glm::vec2> PointOfLink(const std::string& id) const;

    void Paint(Painter& painter, const Rect& rect) override;

private:
    void Invalidate();
    const std::vector<TextPiece>& Pieces() const;
    const TextLayout& Layout() const;
    /// Where the lines are, and where one piece is, in the object's space.
    Rect Block() const;
    Rect PieceRect(std::size_t index) const;

    std::shared_ptr<const Font> font;
    TextStyle style;
    std::string text;

    mutable std::optional<std::vector<TextPiece>> pieces;
    mutable std::optional<TextLayout> layout;
    mutable glm::vec2 layoutBox{0};
    mutable std::shared_ptr<const Texture> picture;
    float picturePixelsPerUnit = 0;
};

} // namespace Tolva::Engine
