#pragma once

#include "engine/ui/input/Button.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tolva::Engine {

class Text;
enum class Key;

/// A box to type in, once it has been tapped. A tap, the arrows, Home and End move its caret.
class TextField final : public Selectable {
public:
    struct Parts {
        Text& label;
        /// Shown while the field is empty.
        Text& placeholder;
        /// A child of the label, shown while the field takes typing.
        RectTransform& caret;
        /// In characters.
        std::size_t maxLength = 600;
        /// Whether Enter starts a line rather than end the typing.
        bool isMultiline = false;
    };

    explicit TextField(const Parts& parts) : Selectable(nullptr), parts(parts) {}

    const std::string& GetText() const;
    /// Puts the caret at the end.
    void SetText(std::string_view value);
    /// Raised after the player has changed the text.
    const Event<>& Changed() const { return changed; }

private:
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;
    void OnClick(glm::vec2 point) override;
    void OnTyping(const TypingEvent& event) override;
    void OnKey(Key key);
    /// As much of `inserted` as fits takes the place of the bytes from `start` to `end`; the caret follows it.
    void Replace(std::size_t start, std::size_t end, std::string_view inserted);
    void MoveCaret(std::size_t offset);
    void Redraw() const;

    Parts parts;
    std::size_t caretOffset = 0; // In bytes.
    bool isEditing = false;
    Event<> changed;
};

} // namespace Tolva::Engine
