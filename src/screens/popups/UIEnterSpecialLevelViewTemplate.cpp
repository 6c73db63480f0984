#include "engine/ui/kit/Kit.h"
#include "screens/popups/UIEnterSpecialLevelView.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

UIEnterSpecialLevelView& UIEnterSpecialLevelView::Instantiate(SceneObject& parent) {
    auto& root = AddView(parent, "EnterSpecialLevel");
    const Dialog dialog = AddDialog(root, {.title = Tr("special_level.enter_popup.title"), .closeButton = "close"});
    Image& preview = AddImage(dialog.panel, "preview", Sized(720, 640), nullptr);
    AddLabel(dialog.panel, "message", AUTO, Tr("special_level.enter_popup.message"), Paragraph());
    const TextButton open = AddButton(dialog.panel, "play", WIDE_BUTTON, Tone::Green, {});

    return root.Object().Add<UIEnterSpecialLevelView>(
        Parts{.canvasGroup = root,
              .levelPreviewImage = preview,
              .previewSettings = {{Gameplay::LevelLayoutType::Custom, Art("preview-custom")},
                                  {Gameplay::LevelLayoutType::Horizontal, Art("preview-horizontal")}},
              .closeButton = *dialog.close,
              .openButton = open.button,
              .openButtonText = open.label});
}

} // namespace Tolva::Screens
