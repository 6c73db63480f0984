/*
 * Passes the engine button's clicks on as the view's own event, from when it is enabled until it
 * is disabled.
 */
#include "screens/controls/UITextButton.h"

#include "engine/ui/input/Button.h"
#include "engine/ui/text/Text.h"

#include <utility>

namespace Tolva::Screens {

void UITextButton::SetText(std::string text) {
    label.SetText(std::move(text));
}

void UITextButton::OnEnable() {
    clicked = button.Clicked().Subscribe([this] { click.Raise(); });
}

} // namespace Tolva::Screens
