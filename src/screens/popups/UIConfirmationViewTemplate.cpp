/*
 * Builds the confirmation popup: a titled dialog with a message above a row of two answers. The
 * captions are empty here, because Configure either sets them or hides the button.
 */
#include "engine/ui/kit/Kit.h"
#include "screens/controls/UITextButton.h"
#include "screens/popups/UIConfirmationView.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

namespace {

UITextButton& AddAnswer(Parent row, const char* name, Tone tone) {
    const TextButton answer = AddButton(row, name, Sized(340, 160), tone, {});
    SceneObject& object = answer.button.Object();
    // Each answer has a canvas group of its own, apart from the root's, which belongs to the popup
    // as a whole.
    return object.Add<UITextButton>(object.Add<CanvasGroup>(), answer.button, answer.label);
}

} // namespace

UIConfirmationView& UIConfirmationView::Instantiate(SceneObject& parent) {
    auto& root = AddView(parent, "Confirmation");
    const Dialog dialog = AddDialog(root, {.title = Tr("popup.confirmation.title")});
    Text& message = AddLabel(dialog.panel, "message", AUTO, {}, Paragraph(54));
    // Two answers of 340 and the gap of 40 take 720 of the 732 across.
    RectTransform& answers = AddRow(dialog.panel, "answers", Sized(732, 172), {.spacing = 40, .across = Align::End});
    UITextButton& accept = AddAnswer(answers, "accept", Tone::Blue);
    UITextButton& decline = AddAnswer(answers, "decline", Tone::Green);

    return root.Object().Add<UIConfirmationView>(
        Parts{.canvasGroup = root, .messageText = message, .acceptButton = accept, .declineButton = decline});
}

} // namespace Tolva::Screens
