/*
 * Shows the given message and, at a click on OK, hides the popup before it destroys the object,
 * both within the same click.
 */
#include "screens/popups/UIAdsFailureView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/text/Text.h"

#include <utility>

namespace Tolva::Screens {

void UIAdsFailureView::Configure(std::string message) {
    parts.messageText.SetText(std::move(message));
}

void UIAdsFailureView::OnEnable() {
    okClicked = parts.okButton.Clicked().Subscribe([this] {
        Hide();
        Object().Destroy();
    });
}

} // namespace Tolva::Screens
