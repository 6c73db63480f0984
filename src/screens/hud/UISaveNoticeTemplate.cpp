#include "engine/ui/kit/Kit.h"
#include "screens/hud/UISaveNotice.h"
#include "screens/layout/LayoutTemplates.h"
#include "screens/layout/UIRoots.h"
#include "sdk/OverlayLayers.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

UISaveNotice& UISaveNotice::Instantiate(World& world, const Sdk::IAdScreenMetrics& metrics) {
    // Just below the HUD's top bar, where it hides neither a button nor the board.
    static constexpr float BELOW_TOP_BAR = -250;

    Canvas& canvas = AddOverlay(world, "SaveNotice", Sdk::OverlayLayers::NOTICE);
    FitToScreen(canvas.Object(), metrics);
    RectTransform& area = AddContentArea(canvas, metrics);
    auto& untouchable = area.Object().Add<CanvasGroup>();
    untouchable.SetBlocksRaycasts(false);

    // As wide as a phone allows; a longer text is drawn smaller.
    Image& pill =
        AddImage(area, "save-notice", Top({0, BELOW_TOP_BAR}, {920, 112}), Art("pill"), Colors().ink.WithAlpha(0.85f));
    AddIcon(pill, "warning", Left({72, 0}, {64, 64}));
    AddLabel(pill, "text", Fill({.left = 120, .right = 48}), Tr("notice.cannot_save"), {.size = 44});
    pill.Object().SetActive(false);
    return canvas.Object().Add<UISaveNotice>(pill.Object());
}

} // namespace Tolva::Screens
