#pragma once

#include "engine/ui/input/Button.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tolva::Engine {

class Text;

/// A box to type in, once it has been tapped. Typing adds at the end and Backspace takes from it.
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
    void SetText(std::string_view value);
    /// Raised after the player has changed the text.
    const Event<>& Changed() const { return changed; }

private:
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;
    void OnTyping(const TypingEvent& event) override;
    void Redraw() const;

    Parts parts;
    bool isEditing = false;
    Event<> changed;
};

} // namespace Tolva::Engine
