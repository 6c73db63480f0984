/*
 * Builds the consent form in code: an overlay, a dialog with its texts, and two buttons that are
 * handed to the view.
 */
#include "engine/ui/kit/Kit.h"
#include "sdk/OverlayLayers.h"
#include "sdk/consent/ConsentFormView.h"

namespace Tolva::Sdk {

using namespace Engine;
using namespace Engine::Kit;

ConsentFormView& ConsentFormView::Instantiate(World& world) {
    Canvas& canvas = AddOverlay(world, "ConsentForm", OverlayLayers::CONSENT_FORM);
    const Dialog dialog = AddDialog(canvas, {.title = Tr("consent.title"), .width = 960});
    AddIcon(dialog.panel, "shield", Sized(200, 200));
    AddLabel(dialog.panel, "question", AUTO, Tr("consent.question"), Paragraph(54));
    AddLabel(dialog.panel, "details", AUTO, Tr("consent.details"), Paragraph(42));

    // The same size and the same colour: neither answer is the one we want.
    RectTransform& answers = AddRow(dialog.panel, "answers", Sized(832, 160), {.spacing = 32});
    // The two buttons and the gap fill the row exactly: 400 + 32 + 400 = 832.
    Button& refuse = AddButton(answers, "decline", Sized(400, 160), Tone::Blue, Tr("consent.refuse")).button;
    Button& accept = AddButton(answers, "accept", Sized(400, 160), Tone::Blue, Tr("consent.accept")).button;

    // The view sits on the canvas's own object, so destroying that object takes the whole overlay
    // away, buttons included.
    return canvas.Object().Add<ConsentFormView>(Parts{.acceptButton = accept, .refuseButton = refuse});
}

} // namespace Tolva::Sdk
