/*
 * Builds themed widgets by adding child objects and components, with art, colours and font from
 * the current Theme. Small builders make up the larger ones: AddNode places an object,
 * AddButtonLook draws a plate, AddCaption fills it, and MakeButton adds the control. Many inner
 * sizes are worked out from the plate's size while building, so they do not follow a later resize.
 * Siblings are added from back to front.
 */
#include "engine/ui/kit/Kit.h"

#include "engine/scene/World.h"
#include "engine/ui/input/PagedScrollView.h"
#include "engine/ui/input/TextField.h"
#include "engine/ui/kit/LocalizedText.h"

#include <algorithm>
#include <utility>

namespace Tolva::Engine::Kit {
namespace {

// Game canvases must sort below this for overlays to cover them. Layer 2, for instance, sorts at
// 1002.
constexpr int OVERLAY_SORTING_ORDER = 1000;
/// The share of a button's height that shows below its face.
constexpr float LIP = 0.14f;

void KeepOutOfLayout(SceneObject& object) {
    // For a child that is placed by hand inside a parent with a layout, such as a dialog's title
    // plate or cross.
    object.Add<LayoutElement>(LayoutElement::Options{.isIgnored = true});
}

} // namespace

Words Tr(std::string key) {
    Words words(std::move(key));
    // Makes AddLabel hand the text to a LocalizedText as a key instead of showing it as it stands.
    words.isKey = true;
    return words;
}

SpriteRef Art(std::string_view name, Tone tone) {
    return Theme::Current().GetSprite(name, tone);
}

const Palette& Colors() {
    return Theme::Current().Colors();
}

const ToneColors& ColorsOf(Tone tone) {
    return Theme::Current().ColorsOf(tone);
}

TextStyle Ink(float size) {
    return {.size = size, .color = Colors().ink, .linkColor = Colors().link};
}

TextStyle Paragraph(float size) {
    return Ink(size).Wrapped();
}

TextStyle Muted(float size) {
    return Ink(size).Colored(Colors().muted);
}

TextStyle Outlined(float size, Tone tone) {
    return {.size = size, .outline = 0.11f, .outlineColor = ColorsOf(tone).lip};
}

Canvas& AddCanvas(Parent parent, std::string name, int sortingOrder) {
    SceneObject& object = AddNode(parent, std::move(name), AUTO).Object();
    object.Add<CanvasScaler>(Theme::Current().ReferenceResolution());
    return object.Add<Canvas>(RenderMode::Screen, sortingOrder);
}

Canvas& AddOverlay(World& world, std::string name, int layer) {
    return AddCanvas(world.PersistentRoot(), std::move(name), OVERLAY_SORTING_ORDER + layer);
}

CanvasGroup& AddView(Parent parent, std::string name, const Placement& place) {
    // The object is inactive from its creation, before the rectangle and the group are added, and
    // whoever uses the view has to activate it.
    return RectTransform::AddTo(parent.object.CreateInactiveChild(std::move(name)), place).Object().Add<CanvasGroup>();
}

RectTransform& AddNode(Parent parent, std::string name, const Placement& place) {
    return RectTransform::AddTo(parent.object.CreateChild(std::move(name)), place);
}

RectTransform& AddRow(Parent parent, std::string name, const Placement& place, const LinearOptions& options) {
    RectTransform& row = AddNode(parent, std::move(name), place);
    row.Object().Add<LinearLayout>(LinearLayout::Direction::Row, options);
    return row;
}

RectTransform& AddColumn(Parent parent, std::string name, const Placement& place, const LinearOptions& options) {
    RectTransform& column = AddNode(parent, std::move(name), place);
    column.Object().Add<LinearLayout>(LinearLayout::Direction::Column, options);
    return column;
}

RectTransform& AddGrid(Parent parent, std::string name, const Placement& place, const GridOptions& options) {
    RectTransform& grid = AddNode(parent, std::move(name), place);
    grid.Object().Add<GridLayout>(options);
    return grid;
}

PagedScrollView& AddPages(Parent parent, std::string name, const Placement& place) {
    SceneObject& viewport = AddNode(parent, std::move(name), place).Object();
    viewport.Add<Mask>();
    // The content fills the viewport, as PagedScrollView requires. It is the content that moves,
    // while the mask and the handler stay in place on the viewport.
    return viewport.Add<PagedScrollView>(AddNode(viewport, "content"));
}

Image& AddImage(Parent parent, std::string name, const Placement& place, SpriteRef sprite, Color color) {
    auto& image = AddNode(parent, std::move(name), place).Object().Add<Image>(std::move(sprite), color);
    image.SetPreserveAspect(true);
    return image;
}

Image& AddIcon(Parent parent, std::string_view name, const Placement& place, Color color) {
    return AddImage(parent, std::string(name), place, Art(name), color);
}

Text& AddLabel(Parent parent, std::string name, const Placement& place, Words words, const TextStyle& style) {
    SceneObject& object = AddNode(parent, std::move(name), place).Object();
    auto& label = object.Add<Text>(Theme::Current().GetFont(), style);
    if (words.isKey) {
        // The label gets no text here: LocalizedText is given both the label and the key, and sets
        // the words.
        object.Add<LocalizedText>(label, std::move(words.text));
    } else {
        label.SetText(std::move(words.text));
    }
    return label;
}

Image& AddVeil(Parent parent) {
    Image& veil = AddImage(parent, "veil", Fill(), nullptr, Colors().veil);
    // With no sprite it is a plain sheet of colour, but as a raycast target it catches the taps
    // meant for what lies behind. Add it before whatever must stay tappable in front.
    veil.SetRaycastTarget(true);
    return veil;
}

Image& AddPanel(Parent parent, std::string name, const Placement& place) {
    Image& panel = AddImage(parent, std::move(name), place, Art("panel"));
    panel.SetRaycastTarget(true);
    return panel;
}

Text& AddTitle(Parent parent, const Placement& place, Words words) {
    const ButtonLook plate = AddButtonLook(parent, "title", place, Tone::Violet);
    const float height = plate.face.Size().y;
    // The bottom padding equals the lip, so the words centre on the face and not on the whole
    // plate. For a plate 156 high the lip takes about 22, the face is about 134 and the letters
    // are about 67.
    return AddLabel(plate.rect, "text", Fill({.left = 40, .bottom = plate.rect.Size().y * LIP, .right = 40}),
                    std::move(words), Outlined(height * 0.5f, Tone::Violet));
}

Text& AddRibbon(Parent parent, const Placement& place, Words words) {
    RectTransform& ribbon = AddNode(parent, "ribbon", place);
    const glm::vec2 tail(176, 168);
    // The tails come before the title so that its plate covers their inner ends. The right one is
    // the same art, mirrored by a negative x scale.
    AddImage(ribbon, "left-tail", BottomLeft({-2, 62}, tail), Art("ribbon-tail", Tone::Violet));
    AddImage(ribbon, "right-tail", BottomRight({2, 62}, tail), Art("ribbon-tail", Tone::Violet))
        .GetTransform()
        .SetLocalScale({-1, 1, 1});
    return AddTitle(ribbon, Fill(), std::move(words));
}

Badge AddBadge(Parent parent, const Placement& place, Words words, Tone tone) {
    Image& plate = AddImage(parent, "badge", place, Art("badge", tone));
    // A badge 64 high gets letters of about 36.
    const TextStyle style{.size = RectTransform::Of(plate).Size().y * 0.56f};
    return {plate, AddLabel(plate, "text", Fill(Padding::Of(12, 0)), std::move(words), style)};
}

ButtonLook AddButtonLook(Parent parent, std::string name, const Placement& place, Tone tone) {
    RectTransform& rect = AddNode(parent, std::move(name), place);
    // Lip and face are each 0.86 of the height, the lip from the bottom and the face from the top.
    // The face is added later and covers the lip except for the lowest 0.14: at 160 high, about
    // 138 of face over 22 of lip.
    Image& shadow = AddImage(rect, "lip", {.anchorMin = {0, 0}, .anchorMax = {1, 1 - LIP}}, Art("lip", tone));
    Image& background = AddImage(rect, "face", {.anchorMin = {0, LIP}, .anchorMax = {1, 1}}, Art("face", tone));
    return {rect, shadow, background, RectTransform::Of(background)};
}

Caption AddCaption(const ButtonLook& look, Tone tone, Words words, Icons icons) {
    // Everything scales with the face. A button 160 high has a face of about 138, which gives
    // icons of 80, letters of 62, side padding of 33 and gaps of 22.
    const float height = look.face.Size().y;
    const Placement iconPlace = Sized(height * 0.58f, height * 0.58f);
    // Under the face, so that the content sinks with it on a press. The row lays out its children
    // in the order they are added: icon, words, icon.
    RectTransform& row =
        AddRow(look.face, "content", Fill(Padding::Of(height * 0.24f, 0)), {.spacing = height * 0.16f});
    if (!icons.before.empty()) {
        AddIcon(row, icons.before, iconPlace);
    }
    const float size = height * 0.45f;
    Text& label = AddLabel(row, "text", AUTO, std::move(words), tone == Tone::Cream ? Ink(size) : Outlined(size, tone));
    if (!icons.after.empty()) {
        AddIcon(row, icons.after, iconPlace);
    }
    return {row, label};
}

TextButton AddButton(Parent parent, std::string name, const Placement& place, Tone tone, Words words, Icons icons) {
    const ButtonLook look = AddButtonLook(parent, std::move(name), place, tone);
    const Caption caption = AddCaption(look, tone, std::move(words), icons);
    return {MakeButton(look.rect, &look.face), caption.label, caption.row};
}

Button& AddIconButton(Parent parent, std::string name, const Placement& place, Tone tone, std::string_view icon) {
    const ButtonLook look = AddButtonLook(parent, std::move(name), place, tone);
    // The shorter side decides, so the icon fits a face of any shape. At 132 by 144 the face is
    // 132 by about 124, and the icon about 82.
    const float size = std::min(look.face.Size().x, look.face.Size().y) * 0.66f;
    AddIcon(look.face, icon, Sized(size, size), tone == Tone::Cream ? Colors().ink : Color{});
    return MakeButton(look.rect, &look.face);
}

TextButton AddPlainButton(Parent parent, std::string name, const Placement& place, Words words,
                          const TextStyle& style) {
    RectTransform& rect = AddNode(parent, std::move(name), place);
    Text& label = AddLabel(rect, "text", Fill(), std::move(words), style);
    // There is no plate, so the label itself serves as the face that moves on a press, and is also
    // returned as the content.
    RectTransform& face = RectTransform::Of(label);
    return {MakeButton(rect, &face), label, face};
}

void SetAvailable(Button& button, bool isAvailable) {
    // Reuses the group from an earlier call, so that switching back and forth does not pile up
    // components. The group only fades the button; SetInteractable is what stops the taps.
    auto* existing = button.Object().Find<CanvasGroup>();
    CanvasGroup& group = existing != nullptr ? *existing : button.Object().Add<CanvasGroup>();
    group.SetAlpha(isAvailable ? 1.0f : 0.4f);
    button.SetInteractable(isAvailable);
}

TextField& AddTextField(Parent parent, std::string name, const Placement& place, Words placeholder, bool isMultiline) {
    Image& well = AddImage(parent, std::move(name), place, Art("rounded"), Colors().well);
    TextStyle style = Ink(44).Aligned(Align::Start);
    style.wraps = isMultiline;
    style.verticalAlign = isMultiline ? Align::Start : Align::Center;

    const Placement inside = Fill(Padding::Of(32, isMultiline ? 26 : 8));
    // The hint and the text share one rectangle and style apart from the colour, so the typing
    // appears just where the hint stood.
    Text& hint = AddLabel(well, "placeholder", inside, std::move(placeholder), style.Colored(Colors().muted));
    Text& label = AddLabel(well, "text", inside, {}, style);
    // A child of the label because TextField places it at a point that the label reports. Its
    // height here is only a start: TextField sets it again to the fitted font size whenever it
    // redraws while editing.
    Image& caret = AddImage(label, "caret", Sized(4, style.size), nullptr, Colors().link);
    caret.Object().SetActive(false);
    return MakeButton<TextField>(
        well, TextField::Parts{
                  .label = label, .placeholder = hint, .caret = RectTransform::Of(caret), .isMultiline = isMultiline});
}

Dialog AddDialog(Parent parent, const DialogOptions& options) {
    if (options.hasVeil) {
        AddVeil(parent);
    }
    const bool hasTitle = !options.title.text.empty();
    // Either the title plate or the cross needs the deeper top, since both lie over the panel's
    // upper edge and take no room in the column.
    const float topPadding = hasTitle || !options.closeButton.empty() ? 136 : 76;
    // The height of 0 is a placeholder: `fitsHeight` lets the column set it from its content.
    SceneObject& panel = AddPanel(parent, "panel", Sized(options.width, 0)).Object();
    panel.Add<LinearLayout>(LinearLayout::Direction::Column,
                            LinearOptions{.spacing = 44, .padding = {64, 72, 64, topPadding}, .fitsHeight = true});

    // `close` and `title` stay null when the options leave them out, so callers must check before
    // using them.
    Dialog dialog{panel.Get<RectTransform>(), nullptr, nullptr};
    if (hasTitle) {
        // Taking 300 off the width leaves 150 on each side of a centred plate, enough for the
        // cross, which reaches 34 + 112 = 146 in from the right edge. The default width of 860
        // gives a plate of 560.
        const Placement place = Top({0, -8}, {options.width - 300, 160});
        dialog.title = &AddTitle(panel, place, options.title);
        // AddTitle returns the words, but the panel's direct child is their parent, the plate, and
        // that is what the column would otherwise stack.
        KeepOutOfLayout(*dialog.title->Object().Parent());
    }
    if (!options.closeButton.empty()) {
        const Placement place = TopRight({-34, -26}, {112, 124});
        dialog.close = &AddIconButton(panel, options.closeButton, place, Tone::Red, "close");
        KeepOutOfLayout(dialog.close->Object());
    }
    return dialog;
}

} // namespace Tolva::Engine::Kit
