/*
 * Tests how the service menu is unlocked and what its options panel does. In the handshake, a link
 * to enable or disable the menu makes the game open a request with a new key, and the change is
 * made when a link returns with a token built from that key. The panel tests run as the editor,
 * which has the panel without a handshake, and work it both by touch and through the getters and
 * setters of its rows.
 */
#include "app/installers/UIInstaller.h"
#include "contracts/servicemenu/IServiceMenu.h"
#include "engine/net/Uri.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/OffscreenRenderer.h"
#include "game/GameTest.h"
#include "sdk/options/OptionsPage.h"
#include "support/Process.h"

#include <algorithm>

namespace Tolva::Tests {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string ENABLE = "com.harrowdell.tolva://ServiceMenu/enableMenu";
const std::string DISABLE = "com.harrowdell.tolva://ServiceMenu/disableMenu";

/// The test plays the companion app.
class Handshake : public GameTest {
protected:
    void LaunchWithCompanion() {
        // The handled scheme makes the simulated device look as if the companion were installed.
        // The proof text is the part of the token that both sides know and that no link carries.
        Launch(R"({"service_menu": {"proof_text": "only we know"},
                   "device": {"handled_schemes": ["com.harrowdell.servicemenu"]}})");
        game->Settle();
    }

    /// The right answer to the game's latest request.
    std::string Answer() const {
        auto query = Engine::ParseQuery(Engine::Uri(game->machine.system.openedUrls.back()).Query());
        return query["host"] + "://ServiceMenu/" + query["action"] +
               "?token=" + Engine::ToHex(Engine::Md5(query["key"] + "only we know"));
    }

    /// As the desktop does it: by launching the game again.
    void SendByLaunch(const std::string& link) {
        const std::string settings = directory.Path() / "settings.json";
        Engine::WriteFileAtomically(settings, "{}");
        // The second process gets the same data directory as the running game, passes the link on
        // and must end with status 0. The running game takes the link in the frame after it.
        EXPECT_EQ(Process(Process::Built("tolva"), {"--data-dir", directory.Path(), "--settings", settings, link})
                      .Finish()
                      .status,
                  0);
        game->RunFrame();
    }

    bool HasHandle() {
        game->Wait(0.1);
        return std::ranges::count(game->Buttons(), "options") == 1;
    }
};

TEST_F(Handshake, EnablesTheMenuAcrossLaunchesUntilItIsDisabledOrTheCompanionGoes) {
    // Set before the launch, so the exchange begins with a game that was started by the link.
    options.link = ENABLE;
    LaunchWithCompanion();
    EXPECT_THAT(game->machine.system.openedUrls,
                testing::ElementsAre(testing::MatchesRegex(
                    "com.harrowdell.servicemenu://ServiceMenu/subscribe\\?host=com.harrowdell.tolva"
                    "&version=1.0&key=[-0-9A-F]{36}&action=enableMenu")));
    EXPECT_FALSE(HasHandle());
    SendByLaunch(Answer());
    EXPECT_TRUE(HasHandle());

    game->options.link.clear();
    // Emptying the schemes plays the companion's removal, and the link is cleared so that the
    // relaunch asks for nothing. Once the schemes are back, the menu returns without a new answer,
    // so the permission outlived the launch in between.
    const auto schemes = std::exchange(game->machine.system.handledSchemes, {});
    game->Launch();
    EXPECT_FALSE(game->Project().serviceMenu.IsMenuEnabled());
    game->machine.system.handledSchemes = schemes;
    game->Launch();
    game->Settle();
    EXPECT_TRUE(HasHandle());

    // Disabling takes the same exchange: the link by itself is just the request, and the answer
    // carries it out.
    SendByLaunch(DISABLE);
    SendByLaunch(Answer());
    EXPECT_FALSE(game->Project().serviceMenu.IsMenuEnabled());
    EXPECT_TRUE(HasHandle()) << "the options stay for the rest of the run";
    game->Launch();
    game->Settle();
    EXPECT_FALSE(HasHandle());
}

TEST_F(Handshake, RefusesAWrongAReplayedAndAMissingToken) {
    LaunchWithCompanion();

    game->Link(ENABLE);
    const std::string stale = Answer();
    // Refused, and it ends the exchange, which is why the correct answer kept in stale is late by
    // the next step.
    game->Link(ENABLE + "?token=0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(HasHandle());

    game->Link(stale); // Too late to be an answer: it starts a new exchange, with a new key.
    // Now an exchange is open, but under the new key, so a token made from the old one does not
    // match.
    game->Link(stale);
    EXPECT_FALSE(HasHandle());

    // The refusal closed the exchange, so the first link opens another and the second arrives
    // where a token is due: one error, not two. That closes it again, and the right answer then
    // comes too late.
    game->Link(ENABLE);
    game->Link(ENABLE);
    EXPECT_THAT(game->TakeLog(Engine::Severity::Error), testing::ElementsAre(HasSubstr("no token")));
    game->Link(Answer());
    EXPECT_FALSE(HasHandle());
}

TEST_F(Handshake, TakesOnlyItsOwnLinksAndEndsAnExchangeAtAnyOther) {
    LaunchWithCompanion();
    ServiceMenu::IServiceMenu& menu = game->Project().serviceMenu;
    EXPECT_FALSE(menu.Handle("not a link"));
    EXPECT_THAT(game->TakeLog(Engine::Severity::Error), testing::SizeIs(1)) << "only a malformed link is logged";
    // Host and action are compared exactly, case included, and neither link leads to a request.
    EXPECT_FALSE(menu.Handle("com.harrowdell.tolva://Elsewhere/enableMenu"));
    EXPECT_FALSE(menu.Handle("com.harrowdell.tolva://ServiceMenu/EnableMenu"));
    EXPECT_THAT(game->machine.system.openedUrls, IsEmpty());

    EXPECT_TRUE(menu.Handle(ENABLE));
    // Handle returns false for a link that is not the game's own, yet the open exchange ends with
    // it. The answer after it therefore opens the second request.
    EXPECT_FALSE(menu.Handle("com.harrowdell.servicemenu://ServiceMenu/enableMenu"));
    EXPECT_TRUE(menu.Handle(Answer())) << "with no exchange left, the answer starts one";
    EXPECT_EQ(game->machine.system.openedUrls.size(), 2U);
    EXPECT_FALSE(HasHandle());
}

TEST_F(Handshake, DoesNotStartWithoutAProofText) {
    Launch(R"({"device": {"handled_schemes": ["com.harrowdell.servicemenu"]}})");
    game->Link(ENABLE);
    EXPECT_THAT(game->machine.system.openedUrls, IsEmpty());
}

class OptionsPanel : public GameTest {
protected:
    // The options must be set before Launch, which starts the game with them. The size also fixes
    // the coordinates used below: x = 180 is the middle of a window 360 wide.
    OptionsPanel() {
        options.isEditor = true;
        options.size = {360, 720};
        Launch();
        game->Dismiss();
    }

    // The panel must be open and the label on its page, or value() throws.
    glm::vec2 PointOf(const std::string& label) const {
        return game->Host().world.Find<Sdk::OptionsPage>()->PointOf(label).value();
    }

    void Tap(std::initializer_list<const char*> labels) {
        // The wait comes before the lookup, because a tap can change which rows are laid out and
        // where. Each point is found just before it is tapped.
        for (const char* label : labels) {
            game->Wait(0.1);
            game->TapAt(PointOf(label));
        }
    }

    // Returns a copy of the control, as the list of rows is local. An unknown label gives an index
    // equal to the size, so at() throws; a label with another kind of control makes std::get
    // throw.
    template <typename Control>
    Control Row(std::string_view label) const {
        const auto rows = game->Project().optionsPanel.Options();
        return std::get<Control>(rows.at(std::ranges::find(rows, label, &Sdk::Option::label) - rows.begin()).control);
    }
};

TEST_F(OptionsPanel, IsWorkedByTapsDragsAndTypingWithTheBannerHeldBack) {
    // A reference, so each later reading shows the value at that moment: on, off while the panel
    // is open, and on again once it is closed.
    const Core::CompositeBool& banner = game->Project().adsController.IsBannerEnabled();
    ASSERT_TRUE(banner.Value());
    game->Tap("options");
    EXPECT_FALSE(banner.Value());

    Tap({"Levels", "Level Index"});
    game->Type("12");
    game->Host().input.Push(Engine::TypingEvent{{}, Engine::Key::Enter});
    Tap({"Skins", "Add 1000 gold", "Utilities"});
    game->Wait(0.1);
    game->Swipe(PointOf("Ads Enabled"), {180, 700});
    Tap({"Amazon debug"});

    EXPECT_EQ(game->State()["position"], 12);
    EXPECT_EQ(game->State()["coins"], 1000);
    EXPECT_EQ(game->Host().store.GetInt("amazon_debug"), 1);
    EXPECT_TRUE(game->Project().adsController.IsAdsEnabled()) << "a drag must not press the row that it began on";
    game->Tap("close");
    EXPECT_TRUE(banner.Value());
}

TEST_F(OptionsPanel, HasRowsThatAllWorkOnTheRunningGame) {
    const auto rows = game->Project().optionsPanel.Options();
    EXPECT_EQ(rows.size(), 29U + 2 + 1) << "all but ambient occlusion, the shop's two, and the safe area";
    // Goes through a copy of the rows, so whatever a press does to the panel cannot upset the
    // loop. Each switch is flipped twice and so ends as it began.
    for (const Sdk::Option& row : rows) {
        if (const auto* toggle = std::get_if<Sdk::SwitchOption>(&row.control); toggle && row.label != "Show FPS") {
            for (int flip = 0; flip < 2; ++flip) {
                const bool wanted = !toggle->get();
                toggle->set(wanted);
                game->Wait(0.1);
                EXPECT_EQ(toggle->get(), wanted) << row.label;
            }
        } else if (const auto* button = std::get_if<Sdk::ButtonOption>(&row.control)) {
            button->press();
            game->Dismiss();
        }
    }
    EXPECT_THAT(game->machine.system.clipboard, HasSubstr("HardwareScore: "));
    // The label's range holds just 0, so 1 is the first value past its end.
    EXPECT_THROW(Row<Sdk::NumberOption>("Settings Index [0-0]").set(1), std::out_of_range);

    Row<Sdk::SwitchOption>("MSAA 4").set(true);
    // Switching off a level that is not in use must leave the one in force alone, so 4 stays.
    Row<Sdk::SwitchOption>("MSAA 2").set(false);
    EXPECT_EQ(game->Host().screen.AntiAliasing(), 4);
}

TEST_F(OptionsPanel, HasRenderingSwitchesThatChangeThePicture) {
    const auto picture = [&] {
        const Engine::Bitmap bitmap = game->Gpu().Capture(game->Host().world);
        return std::vector(bitmap.Pixels().begin(), bitmap.Pixels().end());
    };
    // The software driver can draw a faded control a shade apart the very first time it meets its art.
    picture();
    const auto plain = picture();
    for (const char* label : {"Shadows", "FXAA", "MSAA 2", "MSAA 4", "Ground"}) {
        const auto toggle = Row<Sdk::SwitchOption>(label);
        toggle.set(!toggle.get());
        EXPECT_FALSE(picture() == plain) << label;
        // Each switch goes back before the next is tried, since all are compared with the same
        // plain picture.
        toggle.set(!toggle.get());
        EXPECT_TRUE(picture() == plain) << label;
    }
}

TEST_F(OptionsPanel, ComesWithTheEditorsShortcutsWhichAPlayerDoesNotHave) {
    // The three buttons build on each other's result, so the final position of 84 depends on their
    // order.
    game->Tap("debug-skip-tutorial");
    game->Tap("debug-pass-100");
    game->Dismiss(); // The shop reminder is due by now.
    game->Tap("debug-back-20");
    EXPECT_EQ(game->State()["position"], 84);

    // Takes effect with the relaunch, after which neither the panel's handle nor any button with
    // debug in its name may be left.
    game->options.isEditor = false;
    game->Launch();
    game->Dismiss();
    EXPECT_THAT(game->Buttons(), Not(Contains(testing::AnyOf("options", HasSubstr("debug")))));
}

} // namespace
} // namespace Tolva::Tests
