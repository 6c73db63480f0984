/*
 * Drives the popup manager, its factory and the views through shows, fades, queues and failures.
 * The fixture binds three popups as cached and a confirmation as transient, and logs the shows and
 * hides that the manager announces as "+Name" and "-Name". The tests compare that log, the list of
 * active popups and the state of the views. Fades need engine time, so a test runs 0.3 seconds
 * where it wants one to have ended.
 */
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/kit/Kit.h"
#include "screens/popups/UIConfirmationView.h"
#include "screens/popups/UIPopupFactory.h"
#include "screens/popups/UIPopupManager.h"
#include "screens/popups/UIPopupStack.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace Tolva::Tests {
namespace {

using namespace Screens;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

class PlainPopup final : public UIPopupView {
public:
    PlainPopup(Engine::CanvasGroup& group, UIPopup id) : UIPopupView(group), id(id) {}

    UIPopup PopupId() const override { return id; }
    float Alpha() const { return CanvasGroup().Alpha(); }

private:
    UIPopup id;
};

class Popups : public EngineTest {
protected:
    Popups() {
        for (const UIPopup id : {UIPopup::Settings, UIPopup::Shop, UIPopup::RateUs}) {
            factory.BindCached(id, [this, id]() -> UIPopupView& {
                // The object is named after the id, and the expected logs rely on that name.
                Engine::CanvasGroup& root = Engine::Kit::AddView(canvas, Name(id));
                return root.Object().Add<PlainPopup>(root, id);
            });
        }
        factory.BindTransient(UIPopup::Confirmation,
                              [this]() -> UIPopupView& { return UIConfirmationView::Instantiate(canvas); });
        subscriptions +=
            manager.PopupShow().Subscribe([this](auto& view) { log.push_back("+" + view.Object().Name()); });
        subscriptions +=
            manager.PopupHide().Subscribe([this](auto& view) { log.push_back("-" + view.Object().Name()); });
    }

    /// Runs one pass, hiding each popup some frames after it has appeared, and gives what happened.
    std::vector<std::string> RunPass() {
        log.clear();
        const Engine::Task<> pass = manager.DequeuePopupAsync();
        while (!pass.IsFinished()) {
            RunFrames(3);
            // The factory hands back the cached popup that is up, so this hides the one the pass
            // is waiting for. Should the pass wait with nothing active, at(0) throws and the test
            // ends instead of looping for ever.
            factory.Create(manager.ActivePopups().at(0)).Hide();
            RunFrames();
        }
        return log;
    }

    Engine::SceneObject& canvas = Engine::Kit::AddCanvas(Root(), "canvas").Object();
    UIPopupFactoryImpl factory;
    // Takes the factory, so it must be declared after it. The subscriptions come last and are thus
    // dropped first, while the log they write to still exists.
    UIPopupManager manager{factory};
    std::vector<std::string> log;
    Engine::Subscriptions subscriptions;
};

TEST_F(Popups, CountAsShownFromTheStartOfOneFadeToTheStartOfTheOther) {
    auto& popup = *manager.Create<PlainPopup>(UIPopup::Settings, true);
    EXPECT_TRUE(manager.IsPopupActive(UIPopup::Settings));
    EXPECT_EQ(popup.Alpha(), 0);
    RunSeconds(0.3);
    EXPECT_EQ(popup.Alpha(), 1);

    // Hiding takes the popup off the active list right away, but its object stays on until the
    // fade has run out.
    popup.Hide();
    EXPECT_FALSE(manager.IsAnyPopupActive());
    EXPECT_TRUE(popup.Object().IsActiveSelf());
    RunSeconds(0.3);
    EXPECT_FALSE(popup.Object().IsActiveSelf());

    popup.Show();
    EXPECT_THAT(log, ElementsAre("+Settings", "-Settings")) << "a show without a creation is not followed";
}

TEST_F(Popups, StayUpWhenShownAgainWhileFadingOut) {
    for (const bool animated : {true, false}) {
        auto& popup = *manager.Create<PlainPopup>(UIPopup::Settings, true);
        RunSeconds(0.3);
        popup.Hide();
        RunSeconds(0.1);
        popup.Show(animated);
        // Long enough for the abandoned fade-out to have ended, which must not switch the object
        // off after the new show.
        RunSeconds(1);
        EXPECT_TRUE(popup.Object().IsActiveSelf());
        EXPECT_EQ(popup.Alpha(), 1);
    }
}

TEST_F(Popups, ThatAreCachedComeBackOnTopAndLeaveTheListWithOneHide) {
    UIPopupView& settings = manager.Create(UIPopup::Settings, true);
    manager.Create(UIPopup::Shop, true).Hide();
    // The second create returns the same view, makes it the last child and so the topmost, and
    // adds no second entry: one hide empties the list.
    EXPECT_EQ(&manager.Create(UIPopup::Settings, true), &settings);
    EXPECT_EQ(canvas.Children().back(), &settings.Object());
    settings.Hide();
    EXPECT_FALSE(manager.IsAnyPopupActive());

    manager.EnqueuePopup(UIPopup::Shop, QueueType::Chain);
    manager.EnqueuePopup(UIPopup::Shop, QueueType::Single);
    RunPass();
    EXPECT_FALSE(manager.IsAnyPopupActive());
}

TEST_F(Popups, APassShowsASingleOnlyAtTheHeadAndEveryChainBehindIt) {
    EXPECT_THAT(RunPass(), IsEmpty());

    manager.EnqueuePopup(UIPopup::Settings, QueueType::Chain);
    manager.EnqueuePopup(UIPopup::RateUs, QueueType::Single);
    manager.EnqueuePopup(UIPopup::Shop, QueueType::Chain);
    EXPECT_THAT(log, IsEmpty());
    // The single behind Settings ends the first pass and waits. At the head of the next pass it is
    // shown, and the chain behind it follows.
    EXPECT_THAT(RunPass(), ElementsAre("+Settings", "-Settings"));
    EXPECT_THAT(RunPass(), ElementsAre("+RateUs", "-RateUs", "+Shop", "-Shop"));

    manager.EnqueuePopup(UIPopup::RateUs, QueueType::Single);
    manager.EnqueuePopup(UIPopup::Shop, QueueType::Single);
    // Two singles need two passes, since the second is not at the head when the first one is
    // taken.
    EXPECT_THAT(RunPass(), ElementsAre("+RateUs", "-RateUs"));
    EXPECT_THAT(RunPass(), ElementsAre("+Shop", "-Shop"));
}

TEST_F(Popups, OnlyTheTopOneIsSeenAndThoseUnderItComeBackAsTheyWere) {
    canvas.Add<UIPopupStack>();
    const auto covered = [&] {
        std::vector<std::string> names;
        for (const UIPopup id : {UIPopup::Settings, UIPopup::Shop, UIPopup::RateUs}) {
            // Asking the factory makes a popup that does not exist yet, but without a show through
            // the manager, so the list of active popups stays as it was.
            if (factory.Create(id).IsCovered()) {
                names.push_back(Name(id));
            }
        }
        return names;
    };
    auto& settings = manager.Create(UIPopup::Settings, true);
    RunSeconds(0.3);
    auto& shop = manager.Create(UIPopup::Shop, true);
    RunFrames();
    EXPECT_THAT(covered(), IsEmpty()) << "the two cross over while the shop fades in";
    RunSeconds(0.3);
    EXPECT_THAT(covered(), ElementsAre("Settings"));
    EXPECT_THAT(manager.ActivePopups(), ElementsAre(UIPopup::Settings, UIPopup::Shop));

    // Settings must not flash up between the two: it stays covered although the shop above it is
    // going and the next popup is still fading in.
    shop.Hide();
    auto& rate = manager.Create(UIPopup::RateUs, true);
    RunFrames();
    EXPECT_THAT(covered(), ElementsAre("Settings")) << "what is hidden stays so while the next one fades in";
    RunSeconds(0.3);
    EXPECT_THAT(covered(), ElementsAre("Settings"));

    rate.Hide();
    // One frame is enough, because Settings comes back at full alpha without a fade of its own.
    RunFrames();
    EXPECT_THAT(covered(), IsEmpty());
    EXPECT_EQ(dynamic_cast<PlainPopup&>(settings).Alpha(), 1);
    EXPECT_TRUE(settings.IsVisible());
}

TEST_F(Popups, ThatCannotBeMadeAreNamedInTheError) {
    // The view bound to this id is a PlainPopup, so asking for it as another type gives null.
    EXPECT_EQ(manager.Create<UIConfirmationView>(UIPopup::Settings, true), nullptr);
    // The binding outlives the view it has cached, so the create below reports a failure to
    // resolve instead of making a new view.
    factory.Create(UIPopup::Settings).Object().Destroy();
    EXPECT_FALSE(manager.IsAnyPopupActive());

    EXPECT_THAT([&] { manager.Create(UIPopup::Settings, true); },
                ThrowsMessage<std::runtime_error>("Failed to resolve popup with id: Settings"));
    EXPECT_THAT([&] { manager.Create(UIPopup::Gdpr, true); },
                ThrowsMessage<std::logic_error>("No implementation for Gdpr"));
    // A value without a name appears in the error as its number.
    EXPECT_THAT([&] { manager.Create(UIPopup{5}, true); }, ThrowsMessage<std::logic_error>("No implementation for 5"));
}

TEST_F(Popups, AConfirmationLeavesOutAButtonWithoutTextAnswersOnceAndGoes) {
    // Counted before the popup exists, to show at the end that the transient view has been
    // destroyed and not just hidden.
    const std::size_t objects = host->world.ObjectCount();
    std::vector<bool> answers;
    auto& confirmation = *manager.Create<UIConfirmationView>(UIPopup::Confirmation, false);
    confirmation.Configure([&](bool accepted) { answers.push_back(accepted); }, "Sure?", "Yes", std::nullopt);
    confirmation.Show();

    const auto buttons = host->world.System<Engine::EventSystem>().TappableButtons();
    ASSERT_EQ(buttons.size(), 1U);
    // Both taps are queued before a frame runs, so the second can reach the popup before it has
    // gone; it must not add a second answer.
    for (int tap = 0; tap < 2; ++tap) {
        host->input.Push({Engine::PointerEvent::Kind::Down, buttons[0].point});
        host->input.Push({Engine::PointerEvent::Kind::Up, buttons[0].point});
    }
    RunSeconds(0.5);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(host->world.ObjectCount(), objects);
}

} // namespace

} // namespace Tolva::Tests
