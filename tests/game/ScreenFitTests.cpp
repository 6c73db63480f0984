/*
 * Checks layout by measuring the live scene. One fixture plays through the game once per language
 * and, at each stop, gives the screen three shapes and measures the buttons and labels on it. The
 * stops build on each other, since a screen is mostly reached from the one before, so their order
 * matters. The other fixture keeps the finish popup open and compares two of its rectangles under
 * a table of sizes and insets.
 */
#include "app/installers/UIInstaller.h"
#include "contracts/gameplay/DebugSignals.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/PointerHandler.h"
#include "engine/ui/text/Text.h"
#include "game/GameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

namespace Tolva::Tests {
namespace {

using namespace Engine;

/// Walks through every screen in one language, and holds each up to a phone, a tablet and a wide window.
class ScreenFit : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // The last shape, 540x1140 with its notch, stays in force on return, so the taps that follow a
    // call are made on that layout.
    void Inspect(const std::string& screenName) {
        game->Settle();
        Screen& screen = game->Host().screen;
        for (const glm::ivec2 size : {glm::ivec2(810, 1080), glm::ivec2(1280, 720), glm::ivec2(540, 1140)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", screenName, size.x, size.y));
            screen.SetSize(size);
            // The other two shapes must clear the inset, because the previous call left 40 behind.
            screen.SetInsets({.top = size.x == 540 ? 40.0f : 0.0f});
            game->Wait(0.05);

            const float pixelsPerDp = screen.Dpi() / 160;
            const float banner = game->Project().adScreenMetrics.AdaptiveBannerHeight() * std::nearbyint(pixelsPerDp);
            // The paddings of -1 widen the area by a pixel, so that rounding at an edge does not
            // fail a check. The banner's strip is taken off whether or not a banner is showing.
            // Its scale is rounded to a whole number: at 240 dpi a dp is 1.5 pixels, which rounds
            // to 2 here, while the button minimum stays at 48 * 1.5 = 72.
            usable = Padding{-1, banner - 1, -1, -1}.Inside(screen.SafeArea());
            InspectButtons(48 * pixelsPerDp);
            InspectLabels(game->Ui().root);
        }
    }

    void InspectButtons(float smallestTarget) {
        const auto& events = game->Host().world.System<EventSystem>();
        for (const auto& [name, point] : events.TappableButtons()) {
            const SceneObject& button = *events.Raycast(point);
            ExpectInUsableArea(button);
            // The target's size is in the button's own units, and the x scale turns both sides
            // into pixels, which relies on an even scale. A target 60 wide at scale 1.5 counts as
            // 90.
            const glm::vec2 target = button.Get<PointerHandler>().TargetRect().size * button.GetTransform().Scale().x;
            EXPECT_GE(std::min(target.x, target.y), smallestTarget - 0.01f) << name;
        }
    }

    // Recurses through the tree. An inactive child is skipped together with all that is below it,
    // so hidden screens are not measured.
    void InspectLabels(const SceneObject& object) {
        // Matches a text that is nothing but lowercase words joined by dots, such as menu.title,
        // the form of a key shown in place of its translation. Ordinary words have no inner dot,
        // and a number such as 1.5 has no letters, so both pass.
        static const std::regex KEY(R"([a-z_]+(\.[a-z_]+)+)");
        if (const auto* label = object.Find<Text>()) {
            ExpectInUsableArea(object);
            EXPECT_FALSE(std::regex_match(label->GetText(), KEY)) << "no table has " << label->GetText();
            // A label may shrink to fit, but by no more than 30 percent: one set at 40 must still
            // be drawn at 28 or larger.
            EXPECT_GE(label->FittedFontSize(), 0.7f * label->FontSize()) << label->GetText();
        }
        for (const SceneObject* child : object.Children()) {
            if (child->IsActiveSelf()) {
                InspectLabels(*child);
            }
        }
    }

    void ExpectInUsableArea(const SceneObject& object) const {
        const Rect area = object.Get<RectTransform>().ScreenRect();
        // Both areas are upright rectangles, so two opposite corners inside prove the whole
        // inside.
        EXPECT_TRUE(usable.Contains(area.Min()) && usable.Contains(area.Max())) << object.Name();
    }

    void Open(Screens::UIPopup popup) {
        game->Ui().popupManager.Create(popup, true);
        game->RunFrame();
    }

    // Set anew by Inspect for each screen shape, before the checks that read it.
    Rect usable;
};

TEST_P(ScreenFit, EverythingIsTranslatedReadableLargeEnoughAndClearOfNotchAndBanner) {
    // With no ad to be had, claiming the offer ends in the RewardError popup, which is one of the
    // screens to inspect. The doubled braces are fmt's way to write single ones.
    Launch(fmt::format(R"({{"device": {{"locale": "{}"}}, "ads": {{"no_fill": true}}}})", GetParam()));
    game->Dismiss();
    game->Project().signals.Fire(Gameplay::DebugMoveToLevelSignal{10});
    game->Dismiss();
    game->Ui().undoService.AddAvailableCount(7);
    Inspect("hud");
    game->Tap("menu");
    Inspect("settings");
    game->Dismiss();

    game->Solve();
    Inspect("offer");
    game->Tap("claim");
    game->WaitUntil([&] { return game->Popups().back() == "RewardError"; }, "the ad's failure");
    Inspect("failure");
    game->Tap("ok");
    game->Dismiss();

    // The special level is inspected with no undos left, where the hud had 7 added. The preference
    // is written directly, and adding 0 then takes the change through the service without altering
    // the number.
    game->Project().preferences.SetUndoLeftCount(0);
    game->Ui().undoService.AddAvailableCount(0);
    Open(Screens::UIPopup::EnterSpecialLevel);
    Inspect("invitation");
    game->Tap("play");
    Inspect("special");
    game->Tap("back");
    Inspect("confirmation");
    game->Tap("decline");
    game->Solve();
    Inspect("finish");
    game->Dismiss();

    Screens::UIAdsHudView& spinner = game->Ui().adsHudFactory();
    spinner.Show();
    Inspect("spinner");
    // The spinner was shown directly and not as a popup, so it has to be hidden by hand before the
    // next screen.
    spinner.Hide();

    Open(Screens::UIPopup::ShopReminder);
    Inspect("reminder");
    game->Dismiss();

    Open(Screens::UIPopup::RateUs);
    Inspect("stars");
    game->Tap("star2");
    Inspect("feedback");
    game->Tap("feedback");
    game->Type("Größere Ringe, ¡por favor! And a few more words, to fill a second line.");
    Inspect("typing");
    game->Tap("send");
    Inspect("thanks");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenFit, testing::Values("en", "de", "es"));

/// The finish popup on phones, tablets and windows of every shape, under notches of every depth.
class FinishFit : public GameTest {
protected:
    // Searches depth first and returns the first match, or null if there is none. The object
    // passed in is not itself compared.
    static const SceneObject* Named(const SceneObject& object, std::string_view name) {
        for (const SceneObject* child : object.Children()) {
            const SceneObject* found = child->Name() == name ? child : Named(*child, name);
            if (found != nullptr) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(FinishFit, TheCoinCounterAndTheTitleNeverCoverEachOther) {
    struct Case {
        glm::ivec2 size;
        Screen::Insets insets;
    };
    const Case cases[] = {
        {{540, 1080}, {}},
        {{540, 1080}, {.top = 120}},
        {{1080, 2340}, {.top = 150, .bottom = 60}},
        {{768, 1024}, {.top = 80}},
        {{1024, 768}, {.top = 80}},
        {{1280, 720}, {}},
        {{1280, 720}, {.top = 80}},
        {{1280, 720}, {.top = 200}},
        {{1280, 720}, {.left = 120, .right = 120, .top = 100, .bottom = 40}},
        {{2400, 1080}, {.left = 90, .top = 90}},
        {{640, 360}, {.top = 100}},
        {{320, 240}, {.top = 60}},
    };
    Launch();
    game->Dismiss();
    game->Solve();
    game->WaitUntil([&] { return std::ranges::count(game->Buttons(), "next") > 0; }, "the finish popup");
    game->Settle();

    Screen& screen = game->Host().screen;
    // Held across all the cases, so the popup must stay open while the screen changes under it.
    const SceneObject& finish = *game->Ui().popupsRoot.FindChild("Finish");
    for (const auto& [size, insets] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}, insets {} {} {} {}", size.x, size.y, insets.left, insets.right, insets.top,
                                 insets.bottom));
        screen.SetSize(size);
        screen.SetInsets(insets);
        game->Wait(0.05);
        const Rect counter = Named(finish, "coin-counter")->Get<RectTransform>().ScreenRect();
        const Rect title = Named(finish, "heading")->Get<RectTransform>().ScreenRect();
        EXPECT_TRUE(counter.Intersect(title).IsEmpty());
        // Stricter than the check before it: y grows upwards, so the counter's lower edge must lie
        // over the title's upper edge, and standing side by side would not do.
        EXPECT_GT(counter.Min().y, title.Max().y) << "the counter stays above the title";
        for (const Rect& rect : {counter, title}) {
            EXPECT_TRUE(screen.SafeArea().Contains(rect.Min()) && screen.SafeArea().Contains(rect.Max()));
        }
    }
}

} // namespace

} // namespace Tolva::Tests
