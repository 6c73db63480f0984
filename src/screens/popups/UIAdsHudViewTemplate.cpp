/*
 * Builds the loading popup: a veil first, then the spinner and its caption, which draw over it.
 * The rotation time is not given here, so the default in the parts applies.
 */
#include "engine/ui/kit/Kit.h"
#include "screens/popups/UIAdsHudView.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

UIAdsHudView& UIAdsHudView::Instantiate(SceneObject& parent) {
    auto& root = AddView(parent, "RewardLoading");
    AddVeil(root);
    Image& spinner = AddIcon(root, "spinner", Center({0, 60}, {220, 220}));
    AddLabel(root, "text", Center({0, -140}, {900, 80}), Tr("popup.ads_loading"), Ink().Colored(Colors().faint));

    return root.Object().Add<UIAdsHudView>(Parts{.canvasGroup = root, .hudImage = RectTransform::Of(spinner)});
}

} // namespace Tolva::Screens
