/*
 * Declares a popup that reports a yes or no answer. It is made by Instantiate, filled by Configure
 * and then shown, and it listens to its buttons only while it is enabled.
 */
#pragma once

#include "screens/popups/UIPopupView.h"

#include <functional>
#include <optional>
#include <string>

namespace Tolva::Engine {
class Text;
}

namespace Tolva::Screens {

class UITextButton;

/// Asks one question, and destroys itself once it has been answered.
class UIConfirmationView final : public UIPopupView {
public:
    struct Parts {
        Engine::CanvasGroup& canvasGroup;
        Engine::Text& messageText;
        UITextButton& acceptButton;
        UITextButton& declineButton;
    };

    static UIConfirmationView& Instantiate(Engine::SceneObject& parent);
    explicit UIConfirmationView(const Parts& parts) : UIPopupView(parts.canvasGroup), parts(parts) {}

    /// A button without a text is left out.
    void Configure(std::function<void(bool accepted)> onAnswer, std::string message,
                   std::optional<std::string> acceptText, std::optional<std::string> declineText);

    // The object goes away once the animation has run, so a reference to the view must not be kept
    // past this call.
    void Hide() override;
    UIPopup PopupId() const override { return UIPopup::Confirmation; }

private:
    void OnEnable() override;
    void OnDisable() override { handlers.Clear(); }
    void Answer(bool accepted);

    Parts parts;
    // Gets true for accept and false for decline. May be empty.
    std::function<void(bool)> callback;
    Engine::Subscriptions handlers;
};

} // namespace Tolva::Screens
