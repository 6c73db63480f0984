/*
 * Edits the text that the label holds; the field keeps no copy, only a caret offset in bytes.
 * Typing passes from OnTyping to Replace, or by way of OnKey for a key, and each edit ends in
 * MoveCaret, which redraws the caret and the placeholder.
 */
#include "engine/ui/input/TextField.h"

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Utf8.h"

#include <utility>

namespace Tolva::Engine {

const std::string& TextField::GetText() const {
    return parts.label.GetText();
}

void TextField::SetText(std::string_view value) {
    // Goes through Replace, so the length limit holds here too. `changed` stays silent, as only
    // OnTyping raises it.
    Replace(0, GetText().size(), value);
}

void TextField::OnDisable() {
    OnFocus(false);
    Selectable::OnDisable();
}

void TextField::OnFocus(bool hasFocus) {
    Selectable::OnFocus(hasFocus);
    // Enter, Escape and OnDisable may already have ended the editing, so a repeated call must not
    // touch the keyboard again.
    if (std::exchange(isEditing, hasFocus) != hasFocus) {
        GetWorld().GetInput().SetKeyboardVisible(hasFocus);
        Redraw();
    }
}

void TextField::OnClick(glm::vec2 point) {
    if (const auto local = RectTransform::Of(parts.label).ScreenToLocal(point)) {
        MoveCaret(parts.label.OffsetNear(*local));
    }
}

void TextField::OnTyping(const TypingEvent& event) {
    if (!isEditing) {
        return;
    }
    // A copy, since GetText returns a reference to text that is about to change. A key that only
    // moves the caret raises nothing.
    const std::string before = GetText();
    if (event.text.empty()) {
        OnKey(event.key);
    } else {
        Replace(caretOffset, caretOffset, event.text);
    }
    if (GetText() != before) {
        changed.Raise();
    }
}

void TextField::OnKey(Key key) {
    const Text& label = parts.label;
    // Finds the offset nearest to a point beside the caret. Home and End step a whole label width,
    // which overshoots the line and so lands on its start or end.
    const auto beside = [&](glm::vec2 step) { return label.OffsetNear(label.CaretAt(caretOffset) + step); };
    const glm::vec2 lineUp(0.0f, label.FittedFontSize() * TextLayout::LINE_HEIGHT);
    const glm::vec2 wholeLine(RectTransform::Of(label).Size().x, 0.0f);

    switch (key) {
    case Key::Backspace:
        return Replace(Utf8::Previous(GetText(), caretOffset), caretOffset, {});
    case Key::Delete:
        return Replace(caretOffset, Utf8::Next(GetText(), caretOffset), {});
    case Key::Left:
        return MoveCaret(Utf8::Previous(GetText(), caretOffset));
    case Key::Right:
        return MoveCaret(Utf8::Next(GetText(), caretOffset));
    case Key::Up:
        return MoveCaret(beside(lineUp));
    case Key::Down:
        return MoveCaret(beside(-lineUp));
    case Key::Home:
        return MoveCaret(beside(-wholeLine));
    case Key::End:
        return MoveCaret(beside(wholeLine));
    case Key::Enter:
        return parts.isMultiline ? Replace(caretOffset, caretOffset, "\n") : OnFocus(false);
    case Key::Escape:
        return OnFocus(false);
    case Key::Tab:
        return;
    }
}

void TextField::Replace(std::size_t start, std::size_t end, std::string_view inserted) {
    std::string text = GetText();
    text.erase(start, end - start);
    // Counted after the erasure, so replaced characters make room: with a limit of 600 and 598
    // left, only the first 2 of 5 go in. The caret then follows what fitted.
    inserted = Utf8::Prefix(inserted, parts.maxLength - Utf8::Length(text));
    parts.label.SetText(text.insert(start, inserted));
    MoveCaret(start + inserted.size());
}

void TextField::MoveCaret(std::size_t offset) {
    caretOffset = offset;
    Redraw();
}

void TextField::Redraw() const {
    parts.placeholder.SetEnabled(GetText().empty());
    parts.caret.Object().SetActive(isEditing);
    if (isEditing) {
        parts.caret.SetSize({parts.caret.Size().x, parts.label.FittedFontSize()});
        parts.caret.SetAnchoredPosition(parts.label.CaretAt(caretOffset));
    }
}

} // namespace Tolva::Engine
