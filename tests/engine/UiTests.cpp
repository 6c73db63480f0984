/*
 * Checks layout, pointer input, text, scrolling and text fields by driving a canvas as a player
 * would. Pointer, wheel and typing events are pushed into the host's input and take effect when a
 * frame runs; the tests then read click notes, rectangles or texts. Pointer positions are screen
 * pixels with y pointing up, while placements are canvas units, two to a pixel at the starting
 * size. Expected numbers therefore often differ from the placements by a factor of two.
 */
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/PagedScrollView.h"
#include "engine/ui/input/TextField.h"
#include "engine/ui/kit/Kit.h"
#include "support/EngineTest.h"

#include <optional>
#include <string>
#include <vector>

namespace Tolva::Tests {
namespace {

using namespace Engine;
using namespace Engine::Kit;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = PointerEvent::Kind;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // The conversion to vec2 drops z, so world positions can be compared too.
    return glm::distance(glm::vec2(arg), glm::vec2(x, y)) < 0.01f;
}

/// A canvas of 1080 by 1920 units on a screen of half as many pixels.
class Ui : public EngineTest {
protected:
    // The canvas below is a member initialiser and so exists before this body runs; it has to
    // follow the change of size.
    Ui() { host->screen.SetSize({540, 960}); }

    EventSystem& Events() { return host->world.System<EventSystem>(); }

    // Runs a frame for the event, so successive calls reach the interface in separate frames.
    void Send(Kind kind, glm::vec2 point, int pointer = PointerEvent::MOUSE) {
        host->input.Push(PointerEvent{kind, point, pointer});
        RunFrames();
    }

    void Drag(glm::vec2 from, glm::vec2 to) {
        Send(Kind::Down, from);
        Send(Kind::Move, to);
        Send(Kind::Up, to);
    }

    // Presses and releases on one spot, with a move of no distance in between.
    void Tap(glm::vec2 point) { Drag(point, point); }

    /// A button that notes its name in `clicks`.
    Button& AddNotingButton(Parent parent, const std::string& name, const Placement& place) {
        Button& button = AddIconButton(parent, name, place, Tone::Blue, "plus");
        subscriptions += button.Clicked().Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }

    std::vector<std::string> Tappable() {
        std::vector<std::string> names;
        for (const auto& target : Events().TappableButtons()) {
            names.push_back(target.name);
        }
        return names;
    }

    static constexpr glm::vec2 MIDDLE{270, 480};
    Canvas& canvas = AddCanvas(Root(), "canvas");
    std::vector<std::string> clicks;
    // Declared after `clicks`, so it is destroyed first and no subscription outlives the list its
    // callback writes to.
    Subscriptions subscriptions;
};

TEST_F(Ui, RectanglesFollowTheirAnchorsThroughAResizeEvenWhileHidden) {
    CanvasGroup& hidden = AddView(canvas, "hidden", Fill({.left = 100}));
    RectTransform& corner = AddNode(hidden, "corner", TopRight({-60, -40}, {80, 40}));
    // The centre is at (1080 - 60, 1920 - 40) = (1020, 1880) units, or (510, 940) pixels. Half the
    // size of 40 by 20 pixels off that gives (490, 930).
    EXPECT_THAT(corner.ScreenRect().Min(), IsAt(490, 930));
    EXPECT_THAT(corner.ScreenRect().size, IsAt(40, 20));

    host->screen.SetSize({1920, 480});
    // The tighter side decides: 480 / 1920 = 0.25, against 1920 / 1080 for the width. The offsets
    // of 60 and 40 units then shrink to 15 and 10 pixels from the top right corner.
    EXPECT_EQ(canvas.ScaleFactor(), 0.25f);
    EXPECT_THAT(corner.GetTransform().Position(), IsAt(1905, 470));

    corner.GetTransform().SetPosition({1900, 400, 0});
    // Placing it by world position works back to the anchor: 20 and 80 pixels from the corner,
    // divided by 0.25, are 80 and 320 units.
    EXPECT_THAT(corner.AnchoredPosition(), IsAt(-80, -320));
}

TEST_F(Ui, AClickNeedsAPressAndAReleaseOnTheSameButton) {
    Button& button = AddNotingButton(canvas, "a", Sized(200, 200));
    // The button covers 50 pixels either way from the middle, so the first drag leaves it and the
    // second enters it. Neither is a click.
    Drag(MIDDLE, {10, 10});
    Drag({10, 10}, MIDDLE);
    Send(Kind::Down, MIDDLE);
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    // A cancelled press is forgotten, so the release that follows finds nothing to complete.
    Send(Kind::Cancel, MIDDLE);
    Send(Kind::Up, MIDDLE);
    EXPECT_NE(button.State(), SelectionState::Pressed);
    EXPECT_THAT(clicks, IsEmpty());

    Send(Kind::Down, MIDDLE, 0);
    Send(Kind::Down, MIDDLE, 1);
    Send(Kind::Up, MIDDLE, 1);
    Send(Kind::Up, MIDDLE, 0);
    EXPECT_THAT(clicks, ElementsAre("a")) << "two fingers click once";

    Send(Kind::Down, MIDDLE);
    // The button goes between press and release; the release must neither click nor touch it.
    button.Object().Destroy();
    Send(Kind::Up, MIDDLE);
    EXPECT_THAT(clicks, ElementsAre("a"));
}

TEST_F(Ui, OnlyWhatIsOnTopAndInteractableTakesATap) {
    AddNotingButton(canvas, "under", Sized(200, 200));
    CanvasGroup& popup = AddView(canvas, "popup");
    AddVeil(popup);
    AddNotingButton(popup, "over", Top({0, -200}, {20, 20}));
    EXPECT_THAT(Tappable(), ElementsAre("under"));
    // Only things that take the pointer count; a bare stretch of the canvas does not. The popup's
    // veil would cover this point, but the view starts out inactive.
    EXPECT_FALSE(Events().IsPointerOverUi({10, 10}));

    popup.Object().SetActive(true);
    EXPECT_THAT(Tappable(), ElementsAre("over"));
    // The veil takes this tap, so "under" notes nothing.
    Tap(MIDDLE);
    Tap({300, 860}); // Beside the tiny button, within the smallest target.

    popup.SetInteractable(false);
    EXPECT_THAT(Tappable(), IsEmpty());
    // A group that is not interactable still blocks: the tap clicks neither its own button nor
    // anything beneath.
    Tap({270, 860});

    popup.SetBlocksRaycasts(false);
    // Once the group lets rays through, the same tap on the middle reaches "under".
    Tap(MIDDLE);
    EXPECT_THAT(clicks, ElementsAre("over", "under"));

    popup.SetBlocksRaycasts(true);
    popup.SetInteractable(true);
    // Hiding the group has to stop its blocking too, although both switches are on again.
    popup.SetHidden(true);
    EXPECT_THAT(Tappable(), ElementsAre("under"));
    popup.SetHidden(false);
    EXPECT_THAT(Tappable(), ElementsAre("over"));

    // The overlay is a canvas of its own, and its veil covers the buttons of the other one.
    AddVeil(AddOverlay(host->world, "dialog"));
    EXPECT_THAT(Tappable(), IsEmpty());
}

TEST_F(Ui, ATapThatClosesAPopupDoesNotReachTheSceneInTheSameFrame) {
    Button& button = AddNotingButton(canvas, "close", Sized(200, 200));
    subscriptions += button.Clicked().Subscribe([&] { button.Object().Destroy(); });
    std::vector<bool> overUi;
    subscriptions +=
        host->runtime.On(Phase::Update).Subscribe([&] { overUi.push_back(Events().IsPointerOverUi(MIDDLE)); });

    // Press and release are queued for a single frame, so the click destroys the button in the
    // frame whose Update asks about the pointer. That frame must still answer true, or game code
    // would take the tap as its own; the next one answers false.
    host->input.Push(PointerEvent{Kind::Down, MIDDLE});
    Send(Kind::Up, MIDDLE);
    RunFrames();
    EXPECT_THAT(overUi, ElementsAre(true, false));
}

TEST_F(Ui, AWorldCanvasIsTappedAndDrawnThroughItsCamera) {
    auto& camera = Root().CreateChild("camera").Add<Camera>();
    camera.GetTransform().SetLocalPosition({0, 0, 10});
    SceneObject& sign = AddNode(Root(), "sign", Center({1, 2}, {400, 400})).Object();
    // 400 units at 0.005 make a sign 2 world units wide around (1, 2), and its button is 1 wide. A
    // tap on the middle of the screen looks along the camera's axis at (0, 0) and misses both.
    sign.GetTransform().SetLocalScale(0.005f);
    sign.GetTransform().SetLocalRotation(FromEuler({0, 30, 0}));
    sign.Add<Canvas>(RenderMode::World);
    AddNotingButton(sign, "sign", Sized(200, 200));

    Tap(MIDDLE);
    Tap(camera.WorldToScreenPoint({1, 2, 0}));
    EXPECT_THAT(clicks, ElementsAre("sign"));

    DrawQueue queue;
    sign.Get<Drawable>().Submit(queue, camera);
    ASSERT_EQ(queue.Lists().size(), 1U);
    // Vertices stay in the canvas's own units: a centred button of 200 by 200 starts at (-100,
    // -100), whatever the sign's scale and rotation.
    EXPECT_THAT(queue.Lists()[0].list->Vertices()[0].position, IsAt(-100, -100));
}

TEST_F(Ui, TextWrapsThenShrinksAndNeverLeavesItsRectangle) {
    struct Case {
        std::string text;
        bool wraps;
        bool shrinks;
    };
    // The third and second cases differ only in wrapping, which saves the size of 50. A word too
    // long for a line must shrink even when wrapping is on, six lines shrink because of their
    // height, and bytes that are not valid UTF-8 must still give a drawable text.
    const Case cases[] = {
        {"Größe", false, false},
        {"Sortiere die Ringe nach Farben", false, true},
        {"Sortiere die Ringe nach Farben", true, false},
        {"Geschwindigkeitsbegrenzung", true, true},
        {std::string(400, 'W'), true, true},
        {"a\nb\nc\nd\ne\nf", false, true},
        {"\xff\xfe broken \xc3", true, false},
    };
    for (const auto& [text, wraps, shrinks] : cases) {
        SCOPED_TRACE(text);
        Text& label = AddLabel(canvas, "label", Sized(400, 200), text, wraps ? Paragraph(50) : Ink(50));
        EXPECT_EQ(label.FittedFontSize() < 50, shrinks);

        DrawList list;
        canvas.Object().Get<ScreenOverlay>().Fill(list);
        // A label is drawn as one rectangle, so four corners describe all of it.
        ASSERT_EQ(list.Vertices().size(), 4U);
        // Negative padding widens the rectangle, here by 4 pixels on each side as a tolerance.
        const Rect allowed = Padding::All(-4).Inside(RectTransform::Of(label).ScreenRect());
        for (const DrawVertex& corner : list.Vertices()) {
            EXPECT_TRUE(allowed.Contains(corner.position));
        }
        // The next round expects four vertices again, so this label must stop drawing at once,
        // without a frame in between.
        label.Object().Destroy();
    }
}

TEST_F(Ui, LinksAreFoundUnderThePointer) {
    // The text mixes a bare link name, a quoted one, a "<" that opens no tag and a closing tag of
    // another kind. None of these may hide a link or stretch it.
    const Text& label = AddLabel(
        canvas, "label", Sized(500, 400),
        "Read <link=terms>the terms</link> and, if 1 < 2, our <link=\"policy\">policy</u>. Thanks", Paragraph().Rich());
    for (const std::string id : {"terms", "policy"}) {
        EXPECT_EQ(label.LinkAt(label.PointOfLink(id).value()), id);
    }
    // 20 units to the left of the final caret lies the end of "Thanks", which belongs to no link.
    EXPECT_EQ(
        label.LinkAt(RectTransform::Of(label).LocalToScreen(label.CaretAt(label.GetText().size()) - glm::vec2(20, 0))),
        std::nullopt);
}

TEST_F(Ui, ADialogGrowsWithItsTextAndClosesUpWhenAChildIsHidden) {
    const Dialog dialog = AddDialog(canvas, {.title = "Title", .closeButton = "close"});
    Text& message = AddLabel(dialog.panel, "message", AUTO, "Short", Paragraph(50));
    Button& ok = AddButton(dialog.panel, "ok", WIDE_BUTTON, Tone::Blue, "OK").button;
    // Sizes are read after a frame, which lets the layout settle.
    RunFrames();
    const float oneLine = dialog.panel.Size().y;

    message.SetText("A message so long that it takes a second line");
    RunFrames();
    // The panel grows by exactly one line at size 50; the text must not shrink to avoid it.
    EXPECT_NEAR(dialog.panel.Size().y, oneLine + 50 * TextLayout::LINE_HEIGHT, 0.01f);
    EXPECT_EQ(message.FittedFontSize(), 50);
    EXPECT_GT(RectTransform::Of(message).ScreenRect().Min().y, RectTransform::Of(ok).ScreenRect().Max().y);

    ok.Object().SetActive(false);
    RunFrames();
    // The message still has two lines, yet the panel is lower than with one: the hidden button
    // gives up its space.
    EXPECT_LT(dialog.panel.Size().y, oneLine);
}

TEST_F(Ui, RowsShareOutTheirLengthAndGridsFillRowByRow) {
    RectTransform& row = AddRow(canvas, "row", Sized(600, 100), {.spacing = 20, .padding = Padding::Of(10, 0)});
    RectTransform& fixed = AddNode(row, "fixed", Sized(100, 50));
    RectTransform& rest = AddNode(row, "rest", Sized(1, 50));
    rest.Object().Add<LayoutElement>(LayoutElement::Options{.flexible = 1});

    RectTransform& grid = AddGrid(canvas, "grid", Sized(400, 400), {.columns = 2, .spacing = {20, 10}});
    AddNode(grid, "first");
    AddNode(grid, "second");
    RectTransform& third = AddNode(grid, "third");
    RunFrames();

    // The row starts at -300, so padding 10 and half of 100 put the centre at -240. The flexible
    // node gets the rest: 600 - 2 * 10 - 20 - 100 = 460.
    EXPECT_THAT(fixed.AnchoredPosition(), IsAt(-240, 0));
    EXPECT_THAT(rest.Size(), IsAt(460, 50));
    // Cells of 100 by 100 in two columns with a gap of 20 centre the first column at -60. From the
    // top edge at 200, one row, a gap of 10 and half a cell lead down to 40.
    EXPECT_THAT(third.AnchoredPosition(), IsAt(-60, 40));
}

TEST_F(Ui, PagesFollowADragTheWheelAndTheScrollbarAndRestOnAPage) {
    PagedScrollView& pages = AddPages(canvas, "pages", Sized(600, 600));
    auto& scrollbar = AddNode(canvas, "scrollbar", Bottom({0, 100}, {600, 100})).Object().Add<Scrollbar>();
    pages.SetScrollbar(scrollbar);
    for (const char* name : {"first", "second", "third"}) {
        AddNotingButton(pages.AddPage("page"), name, Sized(500, 500));
    }
    // Gives the movement a second to settle. With three pages the scrollbar stands at 0, 0.5 or 1.
    const auto restsOn = [&](const char* name, float value) {
        RunSeconds(1);
        EXPECT_FALSE(pages.IsMoving());
        EXPECT_THAT(Tappable(), ElementsAre(name));
        EXPECT_EQ(scrollbar.Value(), value);
    };

    // The view is 300 pixels wide. 25 pixels are too little to turn the page, 80 are enough. This
    // drag also starts and ends on the first button, and still must not click it.
    Drag(MIDDLE, MIDDLE - glm::vec2(25, 0));
    restsOn("first", 0);
    Drag(MIDDLE, MIDDLE - glm::vec2(80, 0));
    restsOn("second", 0.5f);
    host->input.TurnWheel({0, -1});
    restsOn("third", 1);
    // There is no page after the third, so even a long pull springs back.
    Drag(MIDDLE, {0, MIDDLE.y});
    restsOn("third", 1);
    // The scrollbar spans 120 to 420 pixels, so this point is near its left end.
    Tap({130, 50});
    restsOn("first", 0);

    Tap({500, MIDDLE.y}); // The second page's button, behind the mask.
    EXPECT_THAT(clicks, IsEmpty()) << "and a drag is no click";
}

TEST_F(Ui, ATextFieldTakesWholeCharactersWhileItHasTheFocus) {
    TextField& field = AddTextField(canvas, "field", Sized(600, 120), "hint");
    const auto type = [&](TypingEvent event) {
        host->input.Push(std::move(event));
        RunFrames();
    };
    // Nothing has the focus yet, so this text goes nowhere.
    type({"lost"});
    Tap(MIDDLE);
    EXPECT_TRUE(host->input.IsKeyboardVisible());
    type({"süß"});
    // The last letter takes two bytes in UTF-8; one backspace has to remove both.
    type({.key = Key::Backspace});
    EXPECT_EQ(field.GetText(), "sü");
    type({std::string(5000, 'x')});
    // The limit counts characters, not bytes: 2 + 598 = 600, though the text is 601 bytes long.
    EXPECT_EQ(field.GetText(), "sü" + std::string(598, 'x'));

    field.Object().SetActive(false);
    EXPECT_FALSE(host->input.IsKeyboardVisible());
}

TEST_F(Ui, ATextFieldEditsWhereItsCaretHasBeenPut) {
    using enum Key;
    struct Case {
        std::string text;
        std::vector<Key> keys;
        std::string marked; // The text once "|" has been typed.
    };
    // The caret starts at the end of the text. Keys that would pass either end do nothing,
    // vertical moves keep to the column as far as the line allows, and Home stops at the start of
    // a wrapped line, not of the paragraph.
    const Case cases[] = {
        {"süß", {Left, Left}, "s|üß"},
        {"süß", {Home, Left, Backspace, Right, Delete}, "s|ß"},
        {"süß", {Right, Delete, Left, Backspace}, "s|ß"},
        {"ab cd", {Left, Left, Enter}, "ab \n|cd"},
        {"ab cd\n\nab", {Up}, "ab cd\n|\nab"},
        {"ab cd\nab", {Up, Up}, "ab| cd\nab"},
        {"ab cd\nab", {Up, End}, "ab cd|\nab"},
        {"ab cd\nab", {Up, Home, Down}, "ab cd\n|ab"},
        {"Sortiere alle Ringe nacheinander", {Home}, "Sortiere alle Ringe |nacheinander"},
        {"", {Up, End, Backspace, Delete}, "|"},
    };
    TextField& field = AddTextField(canvas, "field", Sized(600, 400), "hint", true);
    // Typing a bar shows where the caret is. It queues behind the keys pushed before it, so one
    // frame handles them in order.
    const auto mark = [&] {
        host->input.Push(TypingEvent{"|"});
        RunFrames();
        return field.GetText();
    };
    Tap(MIDDLE);
    for (const auto& [text, keys, marked] : cases) {
        field.SetText(text);
        for (const Key key : keys) {
            host->input.Push(TypingEvent{.text = {}, .key = key});
        }
        EXPECT_EQ(mark(), marked);
    }

    field.SetText("one\ntwo");
    // This point is at the upper right, beyond the end of "one"; the caret goes to the end of that
    // line.
    Tap(RectTransform::Of(field).ScreenRect().Max() - 10.0f);
    EXPECT_EQ(mark(), "one|\ntwo");
}

} // namespace

} // namespace Tolva::Tests
