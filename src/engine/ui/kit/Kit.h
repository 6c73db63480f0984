#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/kit/Places.h"
#include "engine/ui/kit/Theme.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/text/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Engine {

class PagedScrollView;
class TextField;

/// The themed widgets that every screen is built from. Each `Add…` makes the last child of its parent. Lengths are
/// canvas units, of which a phone is 1080 wide. A control's name is what the driver taps it by.
namespace Kit {

/// An object, or any of its components.
struct Parent {
    Parent(SceneObject& object) : object(object) {}                    // NOLINT(*-explicit-*)
    Parent(const Component& component) : object(component.Object()) {} // NOLINT(*-explicit-*)

    SceneObject& object;
};

/// What a label says: a text as it stands, or `Tr(key)` for one that follows the string tables.
struct Words {
    Words(std::string text = {}) : text(std::move(text)) {} // NOLINT(*-explicit-*)
    Words(const char* text) : text(text) {}                 // NOLINT(*-explicit-*)

    std::string text;
    bool isKey = false;
};

Words Tr(std::string key);

// The theme.

/// A picture of assets/ui/, by its file's name. Icons are white, to be tinted.
SpriteRef Art(std::string_view name, Tone tone = Tone::Cream);
const Palette& Colors();
const ToneColors& ColorsOf(Tone tone);

/// Dark, for cream panels.
TextStyle Ink(float size = 56);
/// Dark and wrapped.
TextStyle Paragraph(float size = 50);
TextStyle Muted(float size = 38);
/// White with an outline in the tone's darkest colour, for whatever is coloured.
TextStyle Outlined(float size, Tone tone);

// Structure.

/// A scaled screen canvas.
Canvas& AddCanvas(Parent parent, std::string name, int sortingOrder = 0);
/// A canvas over all of the game's, for the dialogs of outside services. It survives scene loads: destroy its object
/// when it has served. Among overlays, the higher `layer` is on top, then the later one.
Canvas& AddOverlay(World& world, std::string name, int layer = 0);
/// The root of a template: inactive, with a canvas group.
CanvasGroup& AddView(Parent parent, std::string name, const Placement& place = Fill());
RectTransform& AddNode(Parent parent, std::string name, const Placement& place = Fill());
RectTransform& AddRow(Parent parent, std::string name, const Placement& place, const LinearOptions& options = {});
RectTransform& AddColumn(Parent parent, std::string name, const Placement& place, const LinearOptions& options = {});
RectTransform& AddGrid(Parent parent, std::string name, const Placement& place, const GridOptions& options);
/// Clipped to its rectangle.
PagedScrollView& AddPages(Parent parent, std::string name, const Placement& place);

// Pictures and words.

/// Keeps the proportions of an unsliced sprite. A null sprite gives plain colour.
Image& AddImage(Parent parent, std::string name, const Placement& place, SpriteRef sprite, Color color = {});
/// The art of that name.
Image& AddIcon(Parent parent, std::string_view name, const Placement& place, Color color = {});
Text& AddLabel(Parent parent, std::string name, const Placement& place, Words words, const TextStyle& style);
/// Darkens all that is behind it, and stops taps.
Image& AddVeil(Parent parent);
/// Cream, and stops taps.
Image& AddPanel(Parent parent, std::string name, const Placement& place);
/// A violet plate with a heading; about 156 high. Its parent object is the plate.
Text& AddTitle(Parent parent, const Placement& place, Words words);
/// The same with a ribbon's tails, which reach 90 beyond each side.
Text& AddRibbon(Parent parent, const Placement& place, Words words);

struct Badge {
    Image& plate;
    Text& label;
};

/// A small plate with a white rim, for a count; about 64 high.
Badge AddBadge(Parent parent, const Placement& place, Words words = {}, Tone tone = Tone::Red);

// Controls.

/// A button's pictures without the button, for a class that derives from Button: see `MakeButton`.
struct ButtonLook {
    RectTransform& rect;
    Image& shadow;
    /// The face, which sinks when pressed. Put the content under it.
    Image& background;
    RectTransform& face;
};

ButtonLook AddButtonLook(Parent parent, std::string name, const Placement& place, Tone tone);

/// Adds the control of class T, made from the arguments, and gives it the theme's smallest target.
template <typename T = Button, typename... Args>
T& MakeButton(Parent object, Args&&... args) {
    T& button = object.object.Add<T>(std::forward<Args>(args)...);
    button.SetSmallestTarget(Theme::Current().SmallestTarget());
    return button;
}

/// The art shown before and after a button's words.
struct Icons {
    std::string_view before{};
    std::string_view after{};
};

struct Caption {
    /// A row; more can be added to it.
    RectTransform& row;
    Text& label;
};

/// Words and icons for a button's face, sized to it.
Caption AddCaption(const ButtonLook& look, Tone tone, Words words, Icons icons = {});

struct TextButton {
    Button& button;
    Text& label;
    RectTransform& content;
};

/// The usual size of a dialog's button.
inline constexpr Placement WIDE_BUTTON = Sized(560, 160);

TextButton AddButton(Parent parent, std::string name, const Placement& place, Tone tone, Words words, Icons icons = {});
/// About 132 by 144.
Button& AddIconButton(Parent parent, std::string name, const Placement& place, Tone tone, std::string_view icon);
/// Words alone, for the lesser choice.
TextButton AddPlainButton(Parent parent, std::string name, const Placement& place, Words words, const TextStyle& style);
/// Switches a button, and fades it while it is off.
void SetAvailable(Button& button, bool isAvailable);
TextField& AddTextField(Parent parent, std::string name, const Placement& place, Words placeholder,
                        bool isMultiline = false);

// Dialogs.

struct DialogOptions {
    /// No title plate when empty.
    Words title{};
    /// The name of the red cross; none when empty.
    std::string closeButton{};
    float width = 860;
    bool hasVeil = true;
};

struct Dialog {
    /// A centred column that grows with what is added to it, at rest at anchored position (0, 0).
    RectTransform& panel;
    Button* close;
    Text* title;
};

/// A veil, and a cream panel with its title and its cross.
Dialog AddDialog(Parent parent, const DialogOptions& options);

} // namespace Kit
} // namespace Tolva::Engine
