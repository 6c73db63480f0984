/*
 * Builds badges, buttons and animated controls under the test's root and checks what they show as
 * simulated time passes. `Shown` sums up a node by its active children, so one string tells which
 * parts a control has switched on. The animated ones are judged by alpha, transform or material
 * values after a given number of seconds.
 */
#include "engine/render/Material.h"
#include "engine/ui/kit/Kit.h"
#include "screens/controls/ControlTemplates.h"
#include "screens/controls/UIBadge.h"
#include "screens/controls/UICooldownableButton.h"
#include "screens/controls/UIHaloLightAnimation.h"
#include "screens/controls/UILoadingButton.h"
#include "screens/controls/UIMaterialSwitchers.h"
#include "screens/controls/UIShineAnimation.h"
#include "support/EngineTest.h"

#include <string>

namespace Tolva::Tests {
namespace {

using namespace Engine;
using namespace Engine::Kit;
using namespace Screens;

class Controls : public EngineTest {
protected:
    /// The names of the active children, with a label's text in place of its name.
    static std::string Shown(const SceneObject& object) {
        std::string shown;
        for (const SceneObject* child : object.Children()) {
            // Looks at the child's own flag, so a hidden parent makes no difference.
            if (child->IsActiveSelf()) {
                const auto* text = child->Find<Text>();
                shown += (shown.empty() ? "" : " ") + (text != nullptr ? text->GetText() : child->Name());
            }
        }
        return shown;
    }

    // Each button made here has the same identifier, so a new one takes up the cooldown that an
    // earlier one stored.
    UICooldownableButton& AddCooldownButton() {
        SceneObject& object = AddNode(Root(), "free").Object();
        auto& button = object.Add<UICooldownableButton>(
            UICooldownableButton::Parts{.canvasGroup = object.Add<CanvasGroup>(),
                                        .identifier = "cooldown",
                                        .contentToHide = {&object.CreateChild("offer")},
                                        .cooldownText = AddLabel(object, "time", Fill(), {}, Ink())});
        button.Construct(host->store);
        button.Show();
        return button;
    }
};

TEST_F(Controls, BadgesShowTheirCountOrTheOfferOfAnAd) {
    const UIBadge* badges[] = {&AddCountBadge(Root()), &AddLongBadge(Root())};
    EXPECT_EQ(Shown(badges[0]->Object()), "play");
    EXPECT_EQ(Shown(badges[1]->Object()), "");
    for (const UIBadge* badge : badges) {
        // The array holds pointers to const, so the badge is fetched again through its object to
        // be changed.
        badge->Object().Get<UIBadge>().SetValue(3);
    }
    EXPECT_EQ(Shown(badges[0]->Object()), "3");
    EXPECT_EQ(Shown(badges[1]->Object()), "+3 video");

    SceneObject& object = Root().CreateChild("progress");
    auto& progress = object.Add<UIProgressBadge>(
        UIProgressBadge::Parts{AddIcon(object, "play", Fill()), AddLabel(object, "count", Fill(), {}, Ink()),
                               object.CreateChild("short"), object.CreateChild("long")});
    // A goal of 1 uses the short form without a count, and a larger one the long form. Reaching
    // the goal hides the icon and the count: 3 of 3 leaves just "long", and 1 of 1 leaves nothing.
    const struct {
        int value;
        int maxValue;
        const char* shown;
    } cases[] = {{1, 3, "play 1/3 long"}, {3, 3, "long"}, {0, 1, "play short"}, {1, 1, ""}};
    for (const auto& [value, maxValue, shown] : cases) {
        progress.SetValue(value);
        progress.SetMaxValue(maxValue);
        EXPECT_EQ(Shown(object), shown);
    }
}

TEST_F(Controls, ACooldownCountsDownAcrossARelaunchAndAChangeOfTimeZone) {
    UICooldownableButton& button = AddCooldownButton();
    EXPECT_EQ(Shown(button.Object()), "offer");
    button.SetCooldownTime(300);
    EXPECT_EQ(Shown(button.Object()), "05:00");
    // 12:05 UTC on 1 June 2026 is 639,159,123,000,000,000 ticks; the top bit is set.
    EXPECT_EQ(host->store.GetString("cooldown"), "-8584212913854775808");

    // This leaves 2.5 of the 300 seconds. After another 1.2 there are 1.3 left, shown as "00:02",
    // so the display rounds up. The new offset must not shift the end by hours.
    machine.time.Advance(297.5);
    machine.time.SetUtcOffset(std::chrono::hours(-9));
    Relaunch();
    UICooldownableButton& relaunched = AddCooldownButton();
    int finishes = 0;
    const Subscription finished = relaunched.OnCooldownFinished().Subscribe([&] { ++finishes; });
    RunSeconds(1.2);
    EXPECT_EQ(Shown(relaunched.Object()), "00:02");
    RunSeconds(3);
    EXPECT_EQ(Shown(relaunched.Object()), "offer");
    EXPECT_EQ(finishes, 1);
}

TEST_F(Controls, AStoredCooldownThatIsNoTimeCountsAsNone) {
    // A number must fill the whole text and fit 64 bits: a valid time with an "x" after it is
    // refused, and so is one of twenty digits.
    for (const char* text : {"0", "", "soon", "-8584212913854775808x", "99999999999999999999", "-1", "12.5"}) {
        host->store.SetString("cooldown", text);
        EXPECT_FALSE(AddCooldownButton().IsCooldown()) << text;
    }
}

TEST_F(Controls, ALoadingButtonSwapsItsWordsForSteppingDots) {
    const ButtonLook look = AddButtonLook(Root(), "buy", WIDE_BUTTON, Tone::Blue);
    look.rect.Object().Add<CanvasGroup>();
    SceneObject& words = look.face.Object().CreateChild("words");
    SceneObject& dots = look.face.Object().CreateInactiveChild("dots");
    auto& first = dots.CreateChild("dot").Add<CanvasGroup>();
    auto& second = dots.CreateChild("dot").Add<CanvasGroup>();
    auto& animation = dots.Add<UILoadingCircleAnimation>(UILoadingCircleAnimation::Parts{{&first, &second}});
    auto& button = look.rect.Object().Add<UILoadingButton>(
        IconButtonLook(look, nullptr), UILoadingButton::Parts{words, animation, Art("face", Tone::Gold)});

    button.Play();
    EXPECT_EQ(Shown(look.face.Object()), "dots");
    EXPECT_FALSE(button.IsInteractable());
    // The button cannot be pressed now, yet it wears its loading face and not the grey one that a
    // disabled button gets below.
    EXPECT_EQ(look.background.ShownSprite(), Art("face", Tone::Gold));
    RunSeconds(0.6);
    // The two dots take turns: the first is the dimmer at 0.6 seconds and the brighter at 1.1.
    EXPECT_LT(first.Alpha(), second.Alpha());
    RunSeconds(0.5);
    EXPECT_GT(first.Alpha(), second.Alpha());

    button.Stop();
    EXPECT_EQ(Shown(look.face.Object()), "words");
    EXPECT_EQ(look.background.ShownSprite(), Art("face", Tone::Blue));
    button.SetInteractable(false);
    EXPECT_EQ(look.background.ShownSprite(), Art("face", Tone::Grey));
}

TEST_F(Controls, AHaloMovesOnlyWhileItPlaysAndGoesOnAfterAStop) {
    UIHaloLightAnimation& halo = AddHalo(Root(), Fill(), false);
    const Transform& light = halo.Object().Children()[0]->GetTransform();
    // Compares the light's world matrix before and after 0.3 seconds, so any movement at all
    // counts.
    const auto moves = [&] {
        const glm::mat4 before = light.LocalToWorld();
        RunSeconds(0.3);
        return light.LocalToWorld() != before;
    };
    EXPECT_FALSE(moves());
    halo.Play();
    EXPECT_TRUE(moves());
    // Hiding stops the animation, and showing the halo again does not restart it.
    halo.Hide();
    halo.Show();
    EXPECT_FALSE(moves());
    halo.Play();
    EXPECT_TRUE(moves());
}

TEST_F(Controls, AShineSweepsWaitsAndParksWhenSwitchedOff) {
    Image& image = AddIcon(Root(), "coin", Sized(80, 40));
    const auto material = std::make_shared<Material>();
    // The material goes onto the image before the shine is added, because the shine writes the
    // image's size, 80 by 40, into it at once.
    image.Object()
        .Add<UIImageMaterialSwitcher>(image, UIMaterialSwitcherBase::Materials{material, nullptr})
        .SetIsActive(true);
    auto& shine = image.Object().Add<UIShineAnimation>(UIShineAnimation::Parts{image, RectTransform::Of(image)});
    EXPECT_EQ(material->GetVector("_Size"), glm::vec4(80, 40, 1, 1));

    RunSeconds(2.5);
    // The sweep is at 0 after 2.5 seconds and waits near -2 after 5.5. Switching it off sets
    // exactly -2.5, so that check needs no tolerance.
    EXPECT_NEAR(material->GetFloat("_ShineLocation"), 0, 0.05f);
    RunSeconds(3);
    EXPECT_NEAR(material->GetFloat("_ShineLocation"), -2, 0.05f);
    shine.SetIsShineEnabled(false);
    RunSeconds(1);
    EXPECT_EQ(material->GetFloat("_ShineLocation"), -2.5f);
}

} // namespace

} // namespace Tolva::Tests
