/*
 * Builds the shop reminder in code: a dialog with a picture, a message and a button to the shop,
 * and a second, lit shop button in the corner. That corner is added after the dialog, so that it
 * lies over the veil.
 */
#include "engine/ui/kit/Kit.h"
#include "screens/controls/ControlTemplates.h"
#include "screens/layout/LayoutTemplates.h"
#include "screens/popups/UIShopReminderView.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

UIShopReminderView& UIShopReminderView::Instantiate(SceneObject& parent) {
    auto& root = AddView(parent, "ShopReminder");
    const Dialog dialog = AddDialog(root, {.title = Tr("shop_reminder.title"), .closeButton = "close"});
    AddIcon(dialog.panel, "new-looks", Sized(720, 340));
    AddLabel(dialog.panel, "message", AUTO, Tr("shop_reminder.message"), Paragraph());
    const TextButton go =
        AddButton(dialog.panel, "goto", Sized(620, 160), Tone::Gold, Tr("shop_reminder.goto"), {.before = "bag"});

    // The size and place are a start: the view overwrites them with the HUD button's before it
    // appears. The button fills this node and so follows its size.
    RectTransform& corner = AddNode(AddSafeArea(root), "shop-corner", TopRight({0, 0}, {132, 148}));
    AddHalo(corner, Sized(420, 420), true);
    Button& shop = AddIconButton(corner, "shop", Fill(), Tone::Gold, "bag");

    return root.Object().Add<UIShopReminderView>(Parts{.canvasGroup = root,
                                                       .closeButton = *dialog.close,
                                                       .gotoButton = go.button,
                                                       .gotoButtonContent = go.content,
                                                       .shopButton = shop,
                                                       .shopButtonRectTransform = corner});
}

} // namespace Tolva::Screens
