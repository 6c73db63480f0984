/*
 * Builds the invitation popup: a titled dialog with a framed picture, a message and a button to
 * play. The picture and the button's caption start empty, as Show chooses both. The preview
 * sprites are loaded here, so a show only has to pick one.
 */
#include "engine/assets/AssetFiles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/kit/Kit.h"
#include "screens/popups/UIEnterSpecialLevelView.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

UIEnterSpecialLevelView& UIEnterSpecialLevelView::Instantiate(SceneObject& parent, const AssetFiles& assets) {
    auto& root = AddView(parent, "EnterSpecialLevel");
    // The close button must be asked for here, because the parts below dereference it.
    const Dialog dialog = AddDialog(root, {.title = Tr("special_level.enter_popup.title"), .closeButton = "close"});
    // The pictures are photographs of the board, 9 by 10, by tools/previews. The frame covers their square corners.
    RectTransform& card = AddNode(dialog.panel, "preview", Sized(670, 742));
    // 648 by 720 is 72 times 9 by 10, so the picture is not stretched. The card is 22 larger each
    // way, which leaves room for the frame.
    Image& preview = AddImage(card, "picture", Sized(648, 720), nullptr);
    AddImage(card, "frame", Fill(), Art("card-frame"), ColorsOf(Tone::Violet).top);
    const auto picture = [&assets](const char* file) { return Sprite::Load(assets.PathOf(file)); };
    AddLabel(dialog.panel, "message", AUTO, Tr("special_level.enter_popup.message"), Paragraph());
    const TextButton open = AddButton(dialog.panel, "play", WIDE_BUTTON, Tone::Green, {});

    return root.Object().Add<UIEnterSpecialLevelView>(
        Parts{.canvasGroup = root,
              .levelPreviewImage = preview,
              .previewSettings = {{Gameplay::LevelLayoutType::Custom, picture("ui/preview-custom.png")},
                                  {Gameplay::LevelLayoutType::Horizontal, picture("ui/preview-horizontal.png")}},
              .closeButton = *dialog.close,
              .openButton = open.button,
              .openButtonText = open.label});
}

} // namespace Tolva::Screens
