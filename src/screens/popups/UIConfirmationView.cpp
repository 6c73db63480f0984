/*
 * Puts a question with up to two answers, passes the chosen one to a callback, then hides and
 * destroys itself. Both buttons end in Answer.
 */
#include "screens/popups/UIConfirmationView.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "screens/controls/UITextButton.h"

#include <utility>

namespace Tolva::Screens {
namespace {

void ConfigureButton(UITextButton& button, std::optional<std::string> text) {
    if (text) {
        button.SetText(std::move(*text));
        button.Show();
    } else {
        button.Hide();
    }
}

} // namespace

void UIConfirmationView::Configure(std::function<void(bool)> onAnswer, std::string message,
                                   std::optional<std::string> acceptText, std::optional<std::string> declineText) {
    parts.messageText.SetText(std::move(message));
    callback = std::move(onAnswer);
    ConfigureButton(parts.acceptButton, std::move(acceptText));
    ConfigureButton(parts.declineButton, std::move(declineText));
}

void UIConfirmationView::Hide() {
    UIPopupView::Hide();
    // The object has to outlive this call, or the hiding animation would be cut off. Unscaled time
    // lets the delay run out even while game time stands still.
    Engine::Tweens::DelayedCall(*this, AnimationDuration(), [this] { Object().Destroy(); }).SetUnscaledTime();
}

void UIConfirmationView::OnEnable() {
    handlers += parts.acceptButton.Click().Subscribe([this] { Answer(true); });
    handlers += parts.declineButton.Click().Subscribe([this] { Answer(false); });
}

void UIConfirmationView::Answer(bool accepted) {
    // The callback may be empty, and then the popup just closes. It runs before the popup starts
    // to hide.
    if (callback) {
        callback(accepted);
    }
    Hide();
}

} // namespace Tolva::Screens
