/*
 * Plays the first two levels with the tutorial on, and checks which fingers, messages and column
 * hints are visible after each tap. The helpers turn the overlay's state into short lists or
 * strings, so that a whole step can be compared at once. The last test locks the store to bring up
 * the save notice, and measures it against the rest of the screen in many window sizes.
 */
#include "app/installers/UIInstaller.h"
#include "contracts/gameplay/DebugSignals.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/EventSystem.h"
#include "game/GameTest.h"
#include "gameplay/tutorial/UITutorialIconHint.h"
#include "screens/hud/UISaveNotice.h"
#include "support/StoreLock.h"

#include <fmt/format.h>

namespace Tolva::Tests {
namespace {

using Engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

class Tutorial : public GameTest {
protected:
    // Takes an index from zero. It launches the game itself, so a test can call it again after
    // quitting.
    void StartAt(int levelIndex) {
        Launch();
        game->Dismiss();
        game->Project().signals.Fire(Gameplay::DebugMoveToLevelSignal{levelIndex});
        game->Settle();
    }

    SceneObject& Overlay(std::string_view name) { return *game->Ui().tutorialController.Object().FindChild(name); }

    void Tap(int column) {
        game->TapColumn(column);
        game->Wait(1);
    }

    std::vector<std::string> ShownInFirstLevel() {
        // Starts from all the names and removes the hidden ones, so the result keeps this order
        // whatever appeared first.
        std::vector<std::string> shown{"finger-left", "finger-right", "message"};
        std::erase_if(shown, [&](auto& name) { return !Overlay("FirstLevel").FindChild(name)->IsActiveInHierarchy(); });
        return shown;
    }

    /// For each column: "+" for a tick, "x" for a cross and "." for nothing.
    std::string Hints() {
        std::string text;
        for (const SceneObject* child : Overlay("SecondLevel").Children()) {
            // Children without a hint are passed over, so the string has one character for each
            // column. A hint can be active and yet faded out, hence the check of its alpha. With a
            // ring lifted from column 0, ".x+" means that column 1 refuses it and column 2 takes
            // it.
            if (const auto* hint = child->Find<Gameplay::UITutorialIconHint>()) {
                const bool isShown = child->IsActiveInHierarchy() && child->Get<Engine::CanvasGroup>().Alpha() > 0;
                text += !isShown ? '.' : hint->IsPossibleMove() ? '+' : 'x';
            }
        }
        return text;
    }
};

TEST_F(Tutorial, TheFingerLeadsThroughTheFirstLevelAtAnyWindowSize) {
    StartAt(0);
    const auto tapUnder = [&](std::string_view finger) {
        // A player taps just above the fingertip.
        game->TapAt(glm::vec2(Overlay(finger).GetTransform().Position()) + glm::vec2(0, 20));
        game->Wait(1);
    };
    EXPECT_THAT(ShownInFirstLevel(), ElementsAre("finger-left"));

    // This is not the column under the finger, so the message appears and the finger does not move
    // on. A second tap there takes the message away again.
    Tap(1);
    EXPECT_THAT(ShownInFirstLevel(), ElementsAre("finger-left", "message"));
    Tap(1);
    EXPECT_THAT(ShownInFirstLevel(), ElementsAre("finger-left"));

    tapUnder("finger-left");
    EXPECT_THAT(ShownInFirstLevel(), ElementsAre("finger-right", "message"));
    // The window changes between the two taps. tapUnder reads the finger's position when it is
    // called, so the tap finishes the level only if the finger has followed the layout.
    game->Host().screen.SetSize({1280, 720});
    game->Wait(0.1);
    tapUnder("finger-right");
    EXPECT_TRUE(game->Level().IsCompleted());
    EXPECT_THAT(ShownInFirstLevel(), IsEmpty());
}

TEST_F(Tutorial, HintsShowOnlyWhileARingIsLifted) {
    StartAt(1);
    EXPECT_EQ(Hints(), "...");

    Tap(0);
    EXPECT_EQ(Hints(), ".x+");
    Tap(1); // Refused.
    EXPECT_EQ(Hints(), "...");

    Tap(0);
    Tap(2);
    EXPECT_EQ(Hints(), "...");
    Tap(1);
    EXPECT_EQ(Hints(), "+.x");
    // A use is added first, so that the undo is available. It comes while a ring is lifted, and
    // the hints have to go with it.
    game->Ui().undoService.AddAvailableCount(1);
    game->Ui().undoService.Undo();
    EXPECT_EQ(Hints(), "...");
}

TEST_F(Tutorial, EndsWhenItIsSkipped) {
    StartAt(0);
    game->Project().signals.Fire<Gameplay::DebugSkipTutorialSignal>();
    game->Settle();
    // Without the skip, a tap in this level could bring up the finger or the message.
    Tap(0);

    EXPECT_THAT(ShownInFirstLevel(), IsEmpty());
    EXPECT_EQ(Hints(), "...");
}

TEST_F(Tutorial, TheNoticeThatProgressCannotBeSavedCoversNoMessageTitleOrButton) {
    StartAt(0);
    // The running game holds the file, so it has to quit before the lock can be taken. The lock
    // then lives to the end of the test, which keeps the notice up throughout.
    game->Quit();
    const StoreLock lock(directory.Path() / "prefs.db");
    StartAt(0);
    // Gives the game a change that it fails to save, which is what brings up the notice.
    game->Project().preferences.SetIsSoundEnabled(false);
    const auto screenRect = [](const SceneObject& object) { return object.Get<Engine::RectTransform>().ScreenRect(); };
    const SceneObject& notice = *game->Host().world.Find<Screens::UISaveNotice>()->Object().FindChild("save-notice");
    Engine::Screen& screen = game->Host().screen;

    for (const int level : {0, 1}) {
        // The first level shows its message only after a tap, while the second shows it on
        // arrival.
        if (level == 0) {
            Tap(1);
        } else {
            game->Project().signals.Fire(Gameplay::DebugMoveToLevelSignal{level});
            game->Settle();
        }
        const SceneObject& message = *Overlay(level == 0 ? "FirstLevel" : "SecondLevel").FindChild("message");
        ASSERT_TRUE(message.IsActiveInHierarchy());
        // Four window shapes with and without a top inset give eight layouts for each level. The
        // wait after each change lets the layout follow before anything is measured.
        for (const glm::ivec2 size : {glm::ivec2(540, 1080), {540, 1260}, {768, 1024}, {1280, 720}}) {
            for (const float inset : {0.0f, 60.0f}) {
                SCOPED_TRACE(fmt::format("level {} at {}x{}, {} under the notch", level + 1, size.x, size.y, inset));
                screen.SetSize(size);
                screen.SetInsets({.top = inset});
                game->Wait(0.1);
                ASSERT_TRUE(notice.IsActiveInHierarchy());
                const Engine::Rect shown = screenRect(notice);
                const Engine::Rect safe = screen.SafeArea();
                // With two opposite corners inside the safe area, the whole rectangle is inside.
                EXPECT_TRUE(safe.Contains(shown.Min()) && safe.Contains(shown.Max()));
                EXPECT_TRUE(shown.Intersect(screenRect(message)).IsEmpty()) << "the message";
                const SceneObject& title = *game->Ui().root.FindChild("level");
                // A hidden title cannot be covered, so its rectangle counts only while it is
                // active.
                EXPECT_TRUE(!title.IsActiveInHierarchy() || shown.Intersect(screenRect(title)).IsEmpty())
                    << "the title";
                const auto& events = game->Host().world.System<Engine::EventSystem>();
                for (const auto& [name, point] : events.TappableButtons()) {
                    // Measures the object that a tap at the button's point would hit, which need
                    // not be the object that carries the name.
                    EXPECT_TRUE(shown.Intersect(screenRect(*events.Raycast(point))).IsEmpty()) << name;
                }
            }
        }
    }
}

} // namespace
} // namespace Tolva::Tests
