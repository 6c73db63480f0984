/*
 * Plays the privacy popups as a user would, by tapping buttons and links on a real canvas. The
 * presenter asks the popup manager for the GDPR popup, the factory builds its view, and the answer
 * goes to the preferences, the ads and analytics. Opened links are caught by the test machine's
 * system.
 */
#include "ads/privacy/GdprPresenter.h"
#include "ads/privacy/UIGdprView.h"
#include "ads/privacy/UIPrivacyView.h"
#include "contracts/ads/ConsentStatus.h"
#include "engine/ui/kit/Kit.h"
#include "screens/popups/UIPopupFactory.h"
#include "screens/popups/UIPopupManager.h"
#include "support/RecordingAnalytics.h"
#include "support/ScriptedAds.h"
#include "support/TestPreferences.h"
#include "support/UiTest.h"

namespace Tolva::Tests {
namespace {

using namespace Ads;
using testing::ElementsAre;
using testing::IsEmpty;

class Privacy : public UiTest {
protected:
    Privacy() {
        // The view is built when the popup is asked for, so a test may still change the addresses
        // before it calls Process().
        factory.BindTransient(Screens::UIPopup::Gdpr, [this]() -> Screens::UIPopupView& {
            return UIGdprView::Instantiate(canvas, addresses, machine.system, host->localization);
        });
    }

    void TapLink(const std::string& id) {
        // value() throws when the text has no such link, which fails the test instead of tapping
        // elsewhere.
        TapAt(canvas.FindChild("description")->Get<Engine::Text>().PointOfLink(id).value());
    }

    AttSettings addresses{"https://example.org/policy", "https://example.org/terms"};
    Engine::SceneObject& canvas = Engine::Kit::AddCanvas(Root(), "canvas").Object();
    TestPreferences stored{*host};
    RecordingAnalytics analytics{*host};
    ScriptedAds ads;
    Screens::UIPopupFactoryImpl factory;
    Screens::UIPopupManager popups{factory};
    GdprPresenter presenter{stored.preferences, popups, ads, analytics.Tracker()};
};

TEST_F(Privacy, AgreeingClosesThePopupAfterAMomentAndForGood) {
    auto process = presenter.Process();
    RunSeconds(0.5);
    TapLink("privacy.read_more");
    EXPECT_THAT(machine.system.openedUrls, ElementsAre(addresses.policyUrl));

    Tap("agree");
    // Within this moment the buttons are already gone but the process has not finished; code that
    // waits for it resumes later than the tap.
    RunSeconds(0.4);
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_FALSE(process.IsFinished());
    Await(std::move(process));
    EXPECT_EQ(stored.preferences.ConsentStatus(), ConsentStatus::Accepted);
    EXPECT_EQ(ads.hasUserConsent, true);
    EXPECT_THAT(canvas.Children(), IsEmpty());

    // The stored answer ends a second process at once, without a popup: the event list below still
    // has a single gdpr_popup_show.
    EXPECT_TRUE(presenter.Process().IsFinished());
    EXPECT_THAT(analytics.Names(), ElementsAre("gdpr_popup_show", "gdpr_popup_accept"));
}

TEST_F(Privacy, DecliningOptsOutAndAPolicyWithoutAnAddressOpensNothing) {
    addresses.policyUrl.clear();
    auto process = presenter.Process();
    RunSeconds(0.5);
    Tap("options");
    Tap("policy");
    // Leaving the options by "cancel" counts as declining, so it opts the player out and does not
    // leave the status open.
    Tap("cancel");
    Await(std::move(process));

    EXPECT_THAT(machine.system.openedUrls, IsEmpty());
    EXPECT_EQ(stored.preferences.ConsentStatus(), ConsentStatus::OptedOut);
    EXPECT_EQ(ads.doNotSell, true);
    EXPECT_THAT(analytics.Names(), ElementsAre("gdpr_popup_show", "gdpr_popup_decline"));
    EXPECT_FALSE(popups.IsAnyPopupActive());
}

TEST_F(Privacy, TheTermsViewOpensEachLinkAndNothingBesideThem) {
    UIPrivacyView& view = UIPrivacyView::Instantiate(canvas, addresses, machine.system, host->localization);
    // No popup manager is involved here, so the test activates the view itself.
    view.Object().SetActive(true);
    RunFrames();
    TapLink("privacy.terms");
    TapLink("privacy.policy");
    // One unit inside the corner of the text's rectangle, where no link lies; a tap there must not
    // add a third address.
    TapAt(canvas.FindChild("description")->Get<Engine::RectTransform>().ScreenRect().position + glm::vec2(1));
    EXPECT_THAT(machine.system.openedUrls, ElementsAre(addresses.termsUrl, addresses.policyUrl));

    EXPECT_FALSE(view.Allowed());
    Tap("agree");
    EXPECT_TRUE(view.Allowed());
}

} // namespace
} // namespace Tolva::Tests
