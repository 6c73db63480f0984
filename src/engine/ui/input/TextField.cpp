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
    parts.label.SetText(std::string(Utf8::Prefix(value, parts.maxLength)));
    Redraw();
}

void TextField::OnDisable() {
    OnFocus(false);
    Selectable::OnDisable();
}

void TextField::OnFocus(bool hasFocus) {
    Selectable::OnFocus(hasFocus);
    if (std::exchange(isEditing, hasFocus) != hasFocus) {
        GetWorld().GetInput().SetKeyboardVisible(hasFocus);
        Redraw();
    }
}

void TextField::OnTyping(const TypingEvent& event) {
    if (!isEditing) {
        return;
    }
    const std::string before = GetText();
    if (!event.text.empty()) {
        SetText(before + event.text);
    } else if (event.key == Key::Backspace && !before.empty()) {
        SetText(Utf8::Prefix(before, Utf8::Length(before) - 1));
    } else if (event.key == Key::Enter && parts.isMultiline) {
        SetText(before + '\n');
    } else if (event.key == Key::Enter || event.key == Key::Escape) {
        OnFocus(false);
    }
    if (GetText() != before) {
        changed.Raise();
    }
}

void TextField::Redraw() const {
    parts.placeholder.SetEnabled(GetText().empty());
    parts.caret.Object().SetActive(isEditing);
    if (isEditing) {
        parts.caret.SetSize({parts.caret.Size().x, parts.label.FittedFontSize()});
        parts.caret.SetAnchoredPosition(parts.label.EndOfText());
    }
}

} // namespace Tolva::Engine
