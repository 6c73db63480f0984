/*
 * Builds the settings popup in code: a dialog with two switches, the support button and the
 * version line. `AddSwitch` makes a switch from a single name, and `Instantiate` hands the
 * finished widgets to `UISettingsView`, whose constructor subscribes to them at once. The view's
 * services and the version text are still to come through `Construct`.
 */
#include "engine/ui/kit/Kit.h"
#include "screens/controls/UIToggles.h"
#include "screens/popups/UISettingsView.h"

namespace Tolva::Screens {

using namespace Engine;
using namespace Engine::Kit;

namespace {

/// `name` is that of the switch, of its icon and of its words.
UIToggleContainer& AddSwitch(Parent column, const std::string& name, Words title) {
    RectTransform& line = AddNode(column, name + "-line", Sized(664, 116));
    Image& icon = AddIcon(line, name, Left({46, 0}, {88, 88}));
    // The margins leave 664 - 126 - 204 = 334 for the words, between the icon of 88 and the track
    // of 184.
    Text& label =
        AddLabel(line, "title", Fill({.left = 126, .right = 204}), std::move(title), Ink(58).Aligned(Align::Start));
    Image& track = AddImage(line, name, Right({-92, 0}, {184, 92}), Art("toggle-off"));
    // The track is both the button and the image it changes: it starts with the "off" art, and the
    // "on" art is given here.
    auto& toggle = MakeButton<UIToggleButton>(track, track, Art("toggle-on", Tone::Green));
    // The name also picks the art for the off state: "sound" needs both a "sound" and a
    // "sound-off" picture.
    return line.Object().Add<UIToggleContainer>(UIToggleContainer::Parts{.iconImage = icon,
                                                                         .toggleButton = toggle,
                                                                         .titleText = label,
                                                                         .iconSpriteOff = Art(name + "-off"),
                                                                         .colorOn = Colors().ink,
                                                                         .colorOff = Colors().muted});
}

} // namespace

UISettingsView& UISettingsView::Instantiate(SceneObject& parent) {
    auto& root = AddView(parent, "Settings");
    const Dialog dialog = AddDialog(root, {.title = Tr("settings.title"), .closeButton = "close", .width = 840});
    RectTransform& switches = AddColumn(dialog.panel, "switches", Sized(664, 332), {.spacing = 44});
    UIToggleContainer& sound = AddSwitch(switches, "sound", Tr("settings.sound"));
    UIToggleContainer& vibration = AddSwitch(switches, "vibration", Tr("settings.vibration"));
    Button& support = AddButton(dialog.panel, "support", WIDE_BUTTON, Tone::Blue, Tr("settings.support")).button;
    // Without words until `Construct` writes the version and the build number.
    Text& version = AddLabel(dialog.panel, "version", AUTO, {}, Muted());

    // The panel is what slides, not the root, so the slide leaves the root's own place alone.
    return root.Object().Add<UISettingsView>(Parts{.canvasGroup = root,
                                                   .animationPanelRT = dialog.panel,
                                                   .soundToggle = sound,
                                                   .vibroToggle = vibration,
                                                   .supportButton = support,
                                                   .closeButton = *dialog.close,
                                                   .versionText = version});
}

} // namespace Tolva::Screens
