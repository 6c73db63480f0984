/*
 * Builds the support screen's object tree: a form and a receipt, two dialogs under one root, with
 * the receipt hidden at first. The parts that `SupportScreen` works with are handed to it as
 * references, and the rest is fixed decoration. Which dialog shows is later decided by
 * `SupportScreen::Send`.
 */
#include "engine/ui/input/TextField.h"
#include "engine/ui/kit/Kit.h"
#include "sdk/helpdesk/SupportScreen.h"

namespace Tolva::Sdk {

using namespace Engine;
using namespace Engine::Kit;

SupportScreen& SupportScreen::Instantiate(SceneObject& parent) {
    constexpr float WIDTH = 940.0f;
    auto& root = AddView(parent, "SupportScreen");
    AddVeil(root);

    // Neither dialog brings its own veil, because the one on the root lies behind both and stays
    // when they swap.
    const Dialog form =
        AddDialog(root, {.title = Tr("support.title"), .closeButton = "close", .width = WIDTH, .hasVeil = false});
    AddLabel(form.panel, "invitation", AUTO, Tr("support.invitation"), Paragraph());
    TextField& message = AddTextField(form.panel, "message", Sized(812, 520), Tr("support.placeholder"), true);
    AddLabel(form.panel, "note", AUTO, Tr("support.note"), Muted().Wrapped());
    Text& failure =
        AddLabel(form.panel, "failure", AUTO, Tr("support.failed"), Paragraph(42).Colored(ColorsOf(Tone::Red).lip));
    // Hidden until a save fails; `Send` hides it again at the start of each try.
    failure.Object().SetActive(false);
    Button& send = AddButton(form.panel, "send", WIDE_BUTTON, Tone::Green, Tr("support.send")).button;

    const Dialog receipt = AddDialog(root, {.title = Tr("support.saved.title"), .width = WIDTH, .hasVeil = false});
    AddIcon(receipt.panel, "check", Sized(140, 140), ColorsOf(Tone::Green).bottom);
    AddLabel(receipt.panel, "explanation", AUTO, Tr("support.saved.text"), Paragraph());
    Image& well = AddImage(receipt.panel, "well", Sized(812, 190), Art("rounded"), Colors().well);
    Text& location = AddLabel(well, "location", Fill(Padding::Of(28, 16)), {}, Paragraph(40));
    Button& done = AddButton(receipt.panel, "ok", WIDE_BUTTON, Tone::Blue, Tr("support.done")).button;
    receipt.panel.Object().SetActive(false);

    // `form.close` can be dereferenced because the form was given a `closeButton`. The receipt has
    // none and is left through its "ok" button.
    return root.Object().Add<SupportScreen>(Parts{.form = form.panel.Object(),
                                                  .message = message,
                                                  .failure = failure,
                                                  .send = send,
                                                  .close = *form.close,
                                                  .receipt = receipt.panel.Object(),
                                                  .location = location,
                                                  .done = done});
}

} // namespace Tolva::Sdk
