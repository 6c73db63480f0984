/*
 * Builds the strip in code: a band at the top, a row in it and six captioned buttons, which are
 * then handed to the view as its parts.
 */
#include "engine/ui/kit/Kit.h"
#include "servicemenu/UIDebugView.h"

namespace Tolva::ServiceMenu {

using namespace Engine;
using namespace Engine::Kit;

namespace {

/// Smaller than a finger, because all it has is the margin above the HUD.
Button& AddShortcut(Parent row, const char* name, const char* caption) {
    // Six plates of 168 with five gaps of 8 take 1048 across, and a height of 56 fits the band of
    // 64.
    Image& plate = AddImage(row, name, Sized(168, 56), Art("pill"), ColorsOf(Tone::Violet).lip);
    AddLabel(plate, "caption", Fill(), caption, Outlined(30, Tone::Violet));
    return plate.Object().Add<Button>();
}

} // namespace

UIDebugView& UIDebugView::Instantiate(SceneObject& parent) {
    auto& root = AddView(parent, "Debug", TopBand(64));
    RectTransform& row = AddRow(root, "shortcuts", Fill(), {.spacing = 8});
    // Braced initializers run from left to right, so the order here is also the order in which the
    // buttons join the row.
    return root.Object().Add<UIDebugView>(
        Parts{.completeLevelButton = AddShortcut(row, "debug-complete", "Win"),
              .complete100LevelsButton = AddShortcut(row, "debug-pass-100", "+100"),
              .skipTutorialButton = AddShortcut(row, "debug-skip-tutorial", "Skip"),
              .back20LevelsButton = AddShortcut(row, "debug-back-20", "-20"),
              .rateUsButton = AddShortcut(row, "debug-rate", "Rate"),
              .enterSpecialLevelButton = AddShortcut(row, "debug-special", "Special")});
}

} // namespace Tolva::ServiceMenu
