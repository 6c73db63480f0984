/*
 * Builds the HUD's object tree in code and returns references to the components that callers must
 * wire up. The bars, corner buttons, caption and reporting areas go into a content area that keeps
 * clear of the banner, while the extra column's button hangs from the root because it follows a
 * point in the world. The private helpers each make one control together with its behaviour
 * component. Instantiate then puts two controllers on the root and hands them the controls, so a
 * control must exist before the controller that refers to it.
 */
#include "screens/hud/HudTemplate.h"

#include "core/camera/LookAt.h"
#include "engine/ui/kit/Kit.h"
#include "screens/controls/ControlTemplates.h"
#include "screens/controls/UIBadge.h"
#include "screens/controls/UIExtraColumnButton.h"
#include "screens/controls/UIHaloLightAnimation.h"
#include "screens/controls/UILevelText.h"
#include "screens/controls/UIUndoButton.h"
#include "screens/hud/ScreenArea.h"
#include "screens/hud/UIGameView.h"
#include "screens/hud/UISpecialGameView.h"
#include "screens/hud/UISpecialModeBackButton.h"
#include "screens/layout/LayoutTemplates.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

namespace {

// With the bar's middle at 94, a corner button covers 20 to 168 below the top edge, inside the 180
// that BARS keeps free.
constexpr glm::vec2 CORNER_BUTTON{132, 148};
constexpr float TOP_BAR_MIDDLE = -94;
// The bottom buttons are 160 high, so they cover 28 to 188 above the lower edge, inside the 220 of
// BARS.
constexpr float BOTTOM_BAR_MIDDLE = 108;
// What the bars take from the content area; the rest is the free area reported for the board.
// Change it together with the bar positions and button heights.
constexpr Padding BARS{.bottom = 220, .top = 180};
/// From the place that the extra column keeps for it, in world units.
constexpr glm::vec3 ABOVE_EXTRA_COLUMN{0, 0.15f, 0};

struct BadgeButton {
    UIIconBadgeButton& button;
    Image& icon;
    RectTransform& face;
};

// The badge is made by the function passed in, so a caller can choose another shape without
// repeating the button's setup. The icon and face are returned as well, for callers that rearrange
// them or add to them.
BadgeButton AddBadgeButton(Parent parent, const char* name, const Placement& place, Tone tone, const char* art,
                           UIBadge& (*addBadge)(Parent) = AddCountBadge) {
    const ButtonLook look = AddButtonLook(parent, name, place, tone);
    // The icon is a square sized from the face's height alone, so a wide button does not stretch
    // it: a face 100 high gets an icon of 68 by 68.
    const float size = look.face.Size().y * 0.68f;
    Image& icon = AddIcon(look.face, art, Sized(size, size));
    return {MakeButton<UIIconBadgeButton>(look.rect, IconButtonLook(look, &icon), addBadge(look.face)), icon,
            look.face};
}

UIExtraColumnButton& AddExtraColumnButton(Parent parent) {
    const BadgeButton add = AddBadgeButton(parent, "add", Sized(108, 122), Tone::Green, "plus");
    SceneObject& object = add.button.Object();
    // Switched off before the other components are added, and left off here. UIGameView sets the
    // active state whenever the extra column's state changes.
    object.SetActive(false);
    auto& lookAt = object.Add<Core::LookAt>(std::vector<Core::LookAt::ViewSettings>{
        {.dimensionsType = Gameplay::DimensionsType::ThreeD, .lookAtOffset = ABOVE_EXTRA_COLUMN}});
    return object.Add<UIExtraColumnButton>(UIExtraColumnButton::Parts{.button = add.button,
                                                                      .lookAt = lookAt,
                                                                      .canvasGroup = object.Add<CanvasGroup>(),
                                                                      .iconImage = add.icon,
                                                                      .iconSprites = {Art("plus")}});
}

// Uses the long badge, and puts an icon and a count side by side on the face, where the other
// badge buttons have an icon only.
UIUndoButton& AddUndoButton(Parent parent, const Placement& place) {
    const BadgeButton undo = AddBadgeButton(parent, "undo", place, Tone::Blue, "undo", AddLongBadge);
    RectTransform& icon = RectTransform::Of(undo.icon);
    // Equal minimum and maximum anchors pin the icon to one point of the face, left of the middle
    // and slightly above it, without stretching it.
    icon.SetAnchors({0.4f, 0.53f}, {0.4f, 0.53f});
    // The pivot on the left edge and the alignment to the start make a longer count grow to the
    // right, away from the icon.
    Text& count = AddLabel(undo.face, "count", {.sizeDelta = {104, 100}, .pivot = {0, 0.5f}}, {},
                           Outlined(68, Tone::Blue).Aligned(Align::Start));
    return undo.button.Object().Add<UIUndoButton>(UIUndoButton::Parts{.button = undo.button,
                                                                      .undoCountText = count,
                                                                      .undoIconTransform = icon,
                                                                      .undoTextTransform = RectTransform::Of(count)});
}

UILevelText& AddLevelText(Parent parent, const Placement& place) {
    Text& label = AddLabel(parent, "level", place, {}, Outlined(80, Tone::Blue));
    // Each game type has its own text key, so one label serves both normal and special levels.
    return label.Object().Add<UILevelText>(
        label, std::vector<UILevelText::Settings>{{Gameplay::GameType::Default, "hud.level"},
                                                  {Gameplay::GameType::Special, "hud.special_level"}});
}

} // namespace

// The returned references point into the tree under the root, so they must not be used after it is
// destroyed.
Hud Hud::Instantiate(SceneObject& parent, const Sdk::IAdScreenMetrics& metrics) {
    SceneObject& root = AddView(parent, "Hud").Object();
    UIExtraColumnButton& extraColumn = AddExtraColumnButton(root);

    RectTransform& area = AddContentArea(root, metrics);
    auto& freeArea = AddNode(area, "free-area", Fill(BARS)).Object().Add<ScreenArea>();
    const Placement caption = Top({0, TOP_BAR_MIDDLE + 6}, {660, 120});
    // A node of its own with the label's placement. UIGameView deactivates the label's object
    // during play, and an area on that object would go with it.
    auto& captionArea = AddNode(area, "caption-area", caption).Object().Add<ScreenArea>();
    UILevelText& levelText = AddLevelText(area, caption);

    // Menu and back share this placement, since UISpecialGameView hides one whenever it shows the
    // other.
    const Placement leftCorner = TopLeft({106, TOP_BAR_MIDDLE}, CORNER_BUTTON);
    Button& menu = AddBadgeButton(area, "menu", leftCorner, Tone::Blue, "gear").button;
    // The menu button needs a UIView for that swap. The back button's own component already is
    // one.
    auto& menuView = menu.Object().Add<UIView>(menu.Object().Add<CanvasGroup>());
    Button& back = AddIconButton(area, "back", leftCorner, Tone::Blue, "back");
    auto& backButton = back.Object().Add<UISpecialModeBackButton>(back.Object().Add<CanvasGroup>(), back);

    RectTransform& shopCorner = AddNode(area, "shop-corner", TopRight({-106, TOP_BAR_MIDDLE}, CORNER_BUTTON));
    // Two nested groups let two controllers work independently: UISpecialGameView enables this one
    // to hide the whole corner, and UIGameView enables the inner one to dim the button. A single
    // group would make them overwrite each other's state.
    auto& shopHider = shopCorner.Object().Add<CanvasGroup>(0.0f);
    // Without this the invisible shop button would still take taps during a special level.
    shopHider.SetBlocksRaycasts(false);
    auto& shopDimmer = AddNode(shopCorner, "dimmer").Object().Add<CanvasGroup>(0.55f);
    UIHaloLightAnimation& halo = AddHalo(shopDimmer, Center({0, 4}, {330, 330}), false);
    Button& shop = AddIconButton(shopDimmer, "shop", Fill(), Tone::Gold, "bag");

    // Restart spans -240 to -72 from the middle and undo spans -24 to 240, so the pair is centred
    // with a gap of 48. Moving or resizing one means adjusting the other.
    Button& restart =
        AddBadgeButton(area, "restart", Bottom({-156, BOTTOM_BAR_MIDDLE}, {168, 160}), Tone::Blue, "restart").button;
    UIUndoButton& undo = AddUndoButton(area, Bottom({108, BOTTOM_BAR_MIDDLE}, {264, 160}));

    // The undo and add components sit on the same objects as their buttons, which is why the plain
    // Button can be fetched from there.
    auto& gameView = root.Add<UIGameView>(UIGameView::Parts{.levelText = levelText,
                                                            .menuButton = menu,
                                                            .restartButton = restart,
                                                            .undoButton = undo.Object().Get<Button>(),
                                                            .addItemButton = extraColumn.Object().Get<Button>(),
                                                            .shopButton = shop,
                                                            .shopButtonRectTransform = shopCorner,
                                                            .shopButtonCanvasGroup = shopDimmer,
                                                            .shopHaloLightAnimation = halo});
    auto& specialGameView = root.Add<UISpecialGameView>(UISpecialGameView::Parts{
        .menuButton = menuView, .specialModeBackButton = backButton, .hideObjects = {&shopHider}});
    return {.root = root,
            .gameView = gameView,
            .specialGameView = specialGameView,
            .backButton = backButton,
            .levelText = levelText,
            .undoButton = undo,
            .extraColumnButton = extraColumn,
            .extraColumnLookAt = extraColumn.Object().Get<Core::LookAt>(),
            .freeArea = freeArea,
            .captionArea = captionArea};
}

} // namespace Tolva::Screens
