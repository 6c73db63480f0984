/*
 * Builds the ad failure popup: a titled dialog with an icon, a message and one button. The message
 * stays empty until Configure sets it. The view is added last, because its parts refer to nodes
 * that must already exist.
 */
#include "engine/ui/kit/Kit.h"
#include "screens/popups/UIAdsFailureView.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

UIAdsFailureView& UIAdsFailureView::Instantiate(SceneObject& parent) {
    auto& root = AddView(parent, "RewardError");
    const Dialog dialog = AddDialog(root, {.title = Tr("popup.ads_failure.title")});
    AddIcon(dialog.panel, "warning", Sized(170, 170));
    Text& message = AddLabel(dialog.panel, "message", AUTO, {}, Paragraph());
    Button& ok = AddButton(dialog.panel, "ok", Sized(420, 160), Tone::Blue, Tr("popup.ok")).button;

    return root.Object().Add<UIAdsFailureView>(Parts{.canvasGroup = root, .messageText = message, .okButton = ok});
}

} // namespace Tolva::Screens
