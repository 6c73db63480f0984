#include "engine/ui/kit/Kit.h"
#include "screens/hud/UISaveNotice.h"
#include "screens/layout/LayoutTemplates.h"
#include "screens/layout/UIRoots.h"
#include "sdk/OverlayLayers.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

UISaveNotice& UISaveNotice::Instantiate(World& world, const Sdk::IAdScreenMetrics& metrics) {
    // In the gap between the HUD's top bar, which ends 180 below the top, and the tutorial's message, which begins
    // 290 below it: there it hides neither a button, the title, the message nor the board.
    static constexpr float BELOW_TOP_BAR = -235;
    static constexpr float HEIGHT = 88;

    Canvas& canvas = AddOverlay(world, "SaveNotice", Sdk::OverlayLayers::NOTICE);
    FitToScreen(canvas.Object(), metrics);
    RectTransform& area = AddContentArea(canvas, metrics);
    auto& untouchable = area.Object().Add<CanvasGroup>();
    untouchable.SetBlocksRaycasts(false);

    // As wide as a phone allows; a longer text is drawn smaller.
    Image& pill = AddImage(area, "save-notice", Top({0, BELOW_TOP_BAR}, {920, HEIGHT}), Art("pill"),
                           Colors().ink.WithAlpha(0.85f));
    AddIcon(pill, "warning", Left({68, 0}, {56, 56}));
    AddLabel(pill, "text", Fill({.left = 112, .right = 44}), Tr("notice.cannot_save"), {.size = 40});
    pill.Object().SetActive(false);
    return canvas.Object().Add<UISaveNotice>(pill.Object());
}

} // namespace Tolva::Screens
